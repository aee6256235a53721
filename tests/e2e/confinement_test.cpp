// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_test.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

// What /proc says of one thread's confinement.
struct ThreadState {
    std::string name;
    std::string seccomp;     // 2: a filter; 0: none
    std::string noNewPrivs;  // 1: set
};

std::vector<ThreadState> threadsOf(int pid) {
    std::vector<ThreadState> threads;
    const auto tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        ThreadState state;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            const std::string value = line.substr(line.find_first_of('\t') + 1);
            if (line.starts_with("Name:")) {
                state.name = value;
            } else if (line.starts_with("Seccomp:")) {
                state.seccomp = value;
            } else if (line.starts_with("NoNewPrivs:")) {
                state.noNewPrivs = value;
            }
        }
        threads.push_back(state);
    }
    return threads;
}

class ProgramConfinementTest : public ProgramTest {
  protected:
    // Each thread of the calculator once its window is up: the display's event thread and the
    // D-Bus thread run by then.
    std::vector<ThreadState> threadsOfTheWindow() {
        ChildProcess& program = launch();
        EXPECT_FALSE(waitForWindow(program).empty());
        std::vector<ThreadState> threads = threadsOf(program.pid());
        program.signal(SIGTERM);
        EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
        return threads;
    }
};

// The filter is put in place in the same step as the Landlock domain, before the first thread.
TEST_F(ProgramConfinementTest, CoversEveryThreadOfTheWindow) {
    const std::vector<ThreadState> threads = threadsOfTheWindow();
    ASSERT_GE(threads.size(), 2U);
    if (threads.front().seccomp.empty()) {
        GTEST_SKIP() << "the kernel has no seccomp";
    }
    for (const ThreadState& thread : threads) {
        EXPECT_EQ(thread.seccomp, "2") << thread.name;
        EXPECT_EQ(thread.noNewPrivs, "1") << thread.name;
    }
}

TEST_F(ProgramConfinementTest, NoConfinementLeavesEveryThreadFree) {
    startThroughShell("set -- --no-confinement");
    for (const ThreadState& thread : threadsOfTheWindow()) {
        EXPECT_NE(thread.seccomp, "2") << thread.name;
        EXPECT_EQ(thread.noNewPrivs, "0") << thread.name;
    }
}

}  // namespace
}  // namespace quil::e2e
