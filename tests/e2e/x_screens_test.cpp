// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "program_test.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/wait_until.h"
#include "tests/harness/x_query.h"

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

// A screen of 256 palette colours, which Qt cannot paint: one line says so and the start ends
// with status 1, its window never mapped.
TEST_F(XScreensTest, ScreenOfDepthEightSaysSoInOneLine) {
    // mutter itself ends at once on such a display (BadWindow): there is no desktop to start in.
    if (const char* manager = std::getenv("QUIL_E2E_WINDOW_MANAGER");
        manager != nullptr && std::string_view(manager) == "mutter") {
        GTEST_SKIP() << "mutter does not run on a display with a screen of depth 8";
    }
    startOnScreens({"1024x768x24", "800x600x8"});
    if (IsSkipped()) {
        return;
    }
    const std::filesystem::path log = workDir() / "second-root.log";
    ChildProcess xev({{"xev", "-display", secondScreen(), "-root", "-event", "substructure",
                       "-event", "property"},
                      x().environment(),
                      log.string()});
    const auto logged = [&log] {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(waitUntil([&] {
        x().run({"xprop", "-display", secondScreen(), "-root", "-f", "QUIL_E2E_SYNC", "8s", "-set",
                 "QUIL_E2E_SYNC", "1"});
        return logged().find("PropertyNotify") != std::string::npos;
    })) << "xev on "
        << secondScreen() << " reports nothing";

    setProgramVariable("DISPLAY", secondScreen());
    ChildProcess& program = launch();
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 1");
    EXPECT_EQ(outputOf(program),
              "sevrondale-quilnorth: cannot draw in the colours of a screen of depth 8; Qt draws "
              "in true colour at depths 15 to 32, and in grey at depth 8\n");
    xev.stop();
    EXPECT_EQ(logged().find("MapNotify"), std::string::npos) << logged();
}

}  // namespace
}  // namespace quil::e2e
