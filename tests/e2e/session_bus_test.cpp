// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_test.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

using SessionBusTest = ProgramTest;

// The dbus-daemons that run for the display: one that dbus-launch starts keeps the DISPLAY it
// was started for.
std::vector<std::string> busDaemonsOf(const std::string& display) {
    std::vector<std::string> found;
    for (const auto& process : std::filesystem::directory_iterator("/proc")) {
        std::ifstream command(process.path() / "cmdline");
        const std::string argv{std::istreambuf_iterator<char>(command),
                               std::istreambuf_iterator<char>()};
        if (!argv.starts_with("/usr/bin/dbus-daemon") && !argv.starts_with("dbus-daemon")) {
            continue;
        }
        std::ifstream variables(process.path() / "environ");
        const std::string environment{std::istreambuf_iterator<char>(variables),
                                      std::istreambuf_iterator<char>()};
        if (environment.find(std::string("DISPLAY=") + display + '\0') != std::string::npos) {
            found.push_back(process.path().filename().string());
        }
    }
    return found;
}

// Without a session bus, libdbus would have dbus-launch start one for the display when Qt asks
// for it, a daemon that stays after the calculator; the calculator starts none.
TEST_F(SessionBusTest, NoSessionBusStartsNone) {
    if (::access("/usr/bin/dbus-launch", X_OK) != 0) {
        GTEST_SKIP() << "needs dbus-x11 (dbus-launch), which would start the bus";
    }
    const std::vector<std::string> before = busDaemonsOf(x().display());
    startThroughShell("unset DBUS_SESSION_BUS_ADDRESS");
    ChildProcess& program = launch();
    ASSERT_FALSE(waitForWindow(program).empty());
    program.signal(SIGTERM);
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    const std::vector<std::string> after = busDaemonsOf(x().display());
    for (const std::string& pid : after) {
        if (std::find(before.begin(), before.end(), pid) == before.end()) {
            ::kill(std::stoi(pid), SIGTERM);
        }
    }
    EXPECT_EQ(after, before) << "a dbus-daemon was started for the display";
    EXPECT_EQ(outputOf(program), "");
}

}  // namespace
}  // namespace quil::e2e
