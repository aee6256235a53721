// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <string>

#include "face.h"
#include "program_test.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

class CloseTest : public ProgramTest {
  protected:
    // Drags the window to a place it did not open at; that place, nothing when it did not go.
    std::optional<Point> dragAway(const std::string& window) {
        if (!moveToTheMiddle(window) || !dragBy(window, face::kBackgroundRight, {-70, -45})) {
            return std::nullopt;
        }
        return placeOf(window);
    }
};

// How the program is asked to end: a signal, or the window manager's close request.
struct Closer {
    const char* name;
    int signal;  // 0: the window manager closes the window
};

void PrintTo(const Closer& c, std::ostream* out) {
    *out << c.name << (c.signal == 0 ? "" : ", signal " + std::to_string(c.signal));
}

class CloseRequestTest : public CloseTest, public testing::WithParamInterface<Closer> {};

TEST_P(CloseRequestTest, EndsWellAfterSavingThePlace) {
    const Closer& closer = GetParam();
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    const auto place = dragAway(window);
    ASSERT_TRUE(place);
    if (closer.signal != 0) {
        program.signal(closer.signal);
    } else {
        closeByWindowManager(x(), window);
    }
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    const auto saved = readBytes(positionFile());
    ASSERT_TRUE(saved) << "no position file";
    EXPECT_EQ(*saved, positionBytes(*place));
}

INSTANTIATE_TEST_SUITE_P(Requests, CloseRequestTest,
                         testing::Values(Closer{"Terminate", SIGTERM}, Closer{"Interrupt", SIGINT},
                                         Closer{"HangUp", SIGHUP}, Closer{"WindowManager", 0}),
                         [](const testing::TestParamInfo<Closer>& info) {
                             return std::string(info.param.name);
                         });

// A close before the window manager has placed the window (held here, so it never does): Qt does
// not yet know where the window will be, and the file keeps what it held, or stays absent.
class EarlyCloseTest : public ProgramTest, public testing::WithParamInterface<bool> {};

TEST_P(EarlyCloseTest, CloseBeforeTheWindowIsPlacedKeepsTheFile) {
    const bool stored = GetParam();
    const Point place{300, 200};
    if (stored) {
        writeBytes(positionFile(), positionBytes(place));
    }
    const auto before = readBytes(positionFile());
    // A window it manages shows that the manager has taken over the screen: held before, it
    // would leave every window to map itself at once.
    ChildProcess& managed = launch();
    ASSERT_FALSE(waitForWindow(managed).empty());
    managed.signal(SIGKILL);
    ASSERT_EQ(describeExit(managed.waitForExit(kPatience)), "signal 9");
    std::filesystem::remove(runtimeDir() / "sevrondale-quilnorth.socket");
    x().signalWindowManager(SIGSTOP);
    ChildProcess& program = launch();
    // The socket comes after the window is shown.
    EXPECT_TRUE(waitUntil(
        [&] { return std::filesystem::exists(runtimeDir() / "sevrondale-quilnorth.socket"); }));
    program.signal(SIGTERM);
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    x().signalWindowManager(SIGCONT);
    EXPECT_EQ(readBytes(positionFile()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, EarlyCloseTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "StoredPlace" : "NoFile");
                         });

// The window manager moves the window while the calculator is held, so that the close is read
// before the news of the move: the file gets the place on the screen, not Qt's older one, as when
// a manager moves the window again right after placing it and a logout comes at once.
TEST_F(CloseTest, CloseReadBeforeTheLastMoveSavesWhereTheWindowIs) {
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(moveToTheMiddle(window));
    const Point moved{180, 130};
    program.signal(SIGSTOP);
    x().run({"xdotool", "windowmove", window, std::to_string(moved.x), std::to_string(moved.y)});
    const bool arrived = waitForPlace(window, moved);
    program.signal(SIGTERM);
    program.signal(SIGCONT);
    ASSERT_TRUE(arrived) << "at " << placeOf(window).value_or(Point{});
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(readBytes(positionFile()), positionBytes(moved));
}

// Another X client destroys the window (as xdotool windowclose does): the calculator ends as
// after a close, its place saved and its lock and socket given up, so the next start opens.
TEST_F(CloseTest, WindowDestroyedByAnotherClientEndsTheProgramAfterSavingThePlace) {
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    const auto place = dragAway(window);
    ASSERT_TRUE(place);

    x().run({"xdotool", "windowclose", window});
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    const auto saved = readBytes(positionFile());
    ASSERT_TRUE(saved) << "no position file";
    EXPECT_EQ(*saved, positionBytes(*place));
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::symlink_status(runtimeDir() / "sevrondale-quilnorth.socket")));
    EXPECT_EQ(outputOf(program), "");

    ChildProcess& next = launch();
    const std::string reopened = waitForWindow(next);
    ASSERT_FALSE(reopened.empty());
    EXPECT_TRUE(waitForPlace(reopened, *place));
}

// The X server drops the calculator's connection (xkill, as when the server goes away): Qt ends
// the program with status 1, and it takes its socket with it.
TEST_F(CloseTest, LostDisplayConnectionLeavesNoSocket) {
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    const auto socket = runtimeDir() / "sevrondale-quilnorth.socket";
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(socket); }));

    x().run({"xkill", "-id", window});
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 1");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(socket)));
}

}  // namespace
}  // namespace quil::e2e
