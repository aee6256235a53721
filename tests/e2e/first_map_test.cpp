// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "program_test.h"
#include "tests/harness/wait_until.h"
#include "tests/harness/x_query.h"

namespace quil::e2e {
namespace {

using FirstMapTest = ProgramTest;

// A window manager that goes before it has answered the window's map request takes the request
// with it, as openbox loses one in its start-up: the window asks again and comes up, here mapped
// by the X server itself, since no manager is left.
TEST_F(FirstMapTest, MapRequestLostWithTheWindowManagerIsAskedAgain) {
    if (x().isWayland()) {
        GTEST_SKIP() << "the compositor is the X server's too";
    }
    x().signalWindowManager(SIGSTOP);
    ChildProcess& program = launch();
    // The socket comes after the window is shown.
    ASSERT_TRUE(waitUntil(
        [&] { return std::filesystem::exists(runtimeDir() / "sevrondale-quilnorth.socket"); }));
    x().signalWindowManager(SIGKILL);
    EXPECT_TRUE(waitUntil([&] {
        return !visibleWindows(x(), {"--pid", std::to_string(program.pid())}).empty();
    })) << "the window was never mapped";
    EXPECT_TRUE(program.running());
}

}  // namespace
}  // namespace quil::e2e
