#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "position_bytes.h"
#include "program_test.h"
#include "wait_until.h"
#include "x_query.h"

namespace quil::e2e {
namespace {

// An X server with two screens, each a desktop of its own; the window manager manages the
// first. The calculator started on the second (DISPLAY=:N.1) has only that one's room.
class XScreensTest : public ProgramTest {
  protected:
    void startOnScreens(std::vector<std::string> screens) {
        useScreens(std::move(screens));
        ProgramTest::SetUp();
        if (!IsSkipped() && x().isWayland()) {
            GTEST_SKIP() << "Xwayland has one screen";
        }
    }
    void SetUp() override {}

    std::string secondScreen() const { return x().display() + ".1"; }

    // The program's viewable window, on any screen, managed or not; "" when none comes.
    std::string shownWindow(const ChildProcess& program) const {
        std::string window;
        waitUntil([&] {
            const auto windows = visibleWindows(x(), {"--pid", std::to_string(program.pid())});
            window = windows.empty() ? "" : windows.front();
            return !window.empty();
        });
        return window;
    }
};

// Saved on a large first screen at a place the smaller second one lacks: there the window opens
// where it can be seen, and on the first screen still at its place.
TEST_F(XScreensTest, PlaceOffTheSecondScreenIsNotTakenThere) {
    startOnScreens({"1280x1024x24", "800x600x24"});
    if (IsSkipped()) {
        return;
    }
    const Point saved{900, 700};
    writeBytes(positionFile(), positionBytes(saved));

    ChildProcess& onFirst = launch();
    const std::string first = waitForWindow(onFirst);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(waitForPlace(first, saved)) << "at " << placeOf(first).value_or(Point{});
    onFirst.signal(SIGTERM);
    ASSERT_EQ(describeExit(onFirst.waitForExit(kPatience)), "exit 0");
    ASSERT_EQ(readBytes(positionFile()), positionBytes(saved));

    setProgramVariable("DISPLAY", secondScreen());
    ChildProcess& onSecond = launch();
    const std::string second = shownWindow(onSecond);
    ASSERT_FALSE(second.empty()) << "no window of the start on " << secondScreen();
    const auto info = windowInfo(x(), second);
    ASSERT_TRUE(info);
    EXPECT_GE(info->absolute.x, 0);
    EXPECT_GE(info->absolute.y, 0);
    EXPECT_LE(info->absolute.x + info->width, 800) << "at " << info->absolute;
    EXPECT_LE(info->absolute.y + info->height, 600) << "at " << info->absolute;
}

}  // namespace
}  // namespace quil::e2e
