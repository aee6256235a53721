// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "face.h"
#include "program_test.h"
#include "tests/harness/pointer.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

// Starts the way some launchers and shells leave the calculator: without standard streams, with
// few descriptors or little memory, with odd variables.
class StartConditionsTest : public ProgramTest {
  protected:
    // The window answers a click on a key: the display shows the digit.
    void expectAnswering(const std::string& window) const {
        const Image blank = faceArea(window, face::kDisplayInside);
        pointer::clickAt(x(), onScreen(window, face::keyRect('7').centre()));
        EXPECT_TRUE(waitUntil([&] { return faceArea(window, face::kDisplayInside) != blank; }))
            << "the window does not answer";
    }
};

// With stderr closed, the display's connection would get its number: every report written
// there (Qt's warning of a runtime directory that others may read, here) would go into it.
TEST_F(StartConditionsTest, ClosedStandardStreamsLeaveTheWindowAnswering) {
    std::filesystem::permissions(runtimeDir(), std::filesystem::perms(0755));
    startThroughShell("exec 2>&-");
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty()) << describeExit(program.waitForExit({}));
    ASSERT_TRUE(waitForFace(window));
    expectAnswering(window);
    program.signal(SIGTERM);
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
}

// A relative runtime directory is no runtime directory: from two working folders, the starts
// share the one Qt falls back to, and the second ends.
TEST_F(StartConditionsTest, RelativeRuntimeDirectoryIsIgnored) {
    setProgramVariable("XDG_RUNTIME_DIR", "rt");
    for (const char* folder : {"a", "b"}) {
        std::filesystem::create_directories(workDir() / folder / "rt");
        std::filesystem::permissions(workDir() / folder / "rt", std::filesystem::perms::owner_all);
    }
    startThroughShell("cd '" + (workDir() / "a").string() + "'");
    ChildProcess& first = launch();
    ASSERT_FALSE(waitForWindow(first).empty());
    startThroughShell("cd '" + (workDir() / "b").string() + "'");
    ChildProcess& second = launch();
    EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
    EXPECT_TRUE(first.running());
    for (const char* folder : {"a", "b"}) {
        EXPECT_TRUE(std::filesystem::is_empty(workDir() / folder / "rt")) << folder;
    }
}

// Qt's own warnings pass through the program's escaping: a runtime directory with a newline, an
// escape and a CSI (U+009B) in its name that others may read, and a Wayland display that is not
// there, tried first, whose warning is held while the display opens and then dropped: X11 opened.
TEST_F(StartConditionsTest, QtWarningsReachTheTerminalEscapedOnOneLineEach) {
    const auto odd = workDir() / "run\n\033[31m\u009b2J";
    std::filesystem::create_directory(odd);
    std::filesystem::permissions(odd, std::filesystem::perms(0755));
    setProgramVariable("XDG_RUNTIME_DIR", odd.string());
    setProgramVariable("QT_QPA_PLATFORM", "wayland;xcb");
    setProgramVariable("WAYLAND_DISPLAY", "no-such-compositor");
    ChildProcess& program = launch();
    ASSERT_FALSE(waitForWindow(program).empty());
    const std::string output = outputOf(program);
    EXPECT_NE(output.find("run\\n\\033[31m\\302\\2332J, 0755 instead of 0700\n"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("Failed to create wl_display"), std::string::npos) << output;
    EXPECT_EQ(output.find("\n: "), std::string::npos) << output;
    EXPECT_EQ(output.find('\033'), std::string::npos) << output;
}

// A start that cannot have what it needs ends at once with one line and status 1, where it
// would hang holding the lock or abort; the next start then opens. Out of memory, the line names
// the cause only where it knows it: which allocation fails first depends on the build.
TEST_F(StartConditionsTest, StartWithoutEnoughDescriptorsOrMemoryEndsWithOneLine) {
    struct Case {
        const char* limit;
        std::vector<std::string> lines;  // any one of them
    };
    std::vector<Case> cases = {
        {"ulimit -n 8",
         {"sevrondale-quilnorth: cannot start: too many open files (it may open 8, it needs "
          "64)\n"}},
        {"ulimit -n 10",
         {"sevrondale-quilnorth: cannot start: too many open files (it may open 10, it needs "
          "64)\n"}},
    };
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space before the program runs.
    cases.push_back(
        {"ulimit -v 100000",
         {"sevrondale-quilnorth: cannot go on: out of memory (a thread could not be started)\n",
          "sevrondale-quilnorth: cannot go on: out of memory\n"}});
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        startThroughShell(c.limit);
        ChildProcess& program = launch();
        EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 1");
        const std::string output = outputOf(program);
        EXPECT_TRUE(std::find(c.lines.begin(), c.lines.end(), output) != c.lines.end())
            << "the output: \"" << output << '"';
    }
    startThroughShell("");
    EXPECT_FALSE(launchWindow().empty());
}

// The soft and hard limits of descriptors of a running process, as /proc shows them.
std::string descriptorLimitsOf(pid_t pid) {
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    const std::string name = "Max open files";
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with(name)) {
            std::istringstream values(line.substr(name.size()));
            std::string soft;
            std::string hard;
            values >> soft >> hard;
            return soft + " " + hard;
        }
    }
    return "(none)";
}

// Only the soft limit low, as a shell's "ulimit -Sn" leaves it: the start raises it to what it
// needs, leaves the hard limit as it was, and the window opens and answers.
TEST_F(StartConditionsTest, LowSoftDescriptorLimitAloneIsRaised) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 64) {
        GTEST_SKIP() << "the hard limit of descriptors here is below 64: " << limit.rlim_max;
    }
    const std::string hard =
        limit.rlim_max == RLIM_INFINITY ? "unlimited" : std::to_string(limit.rlim_max);
    startThroughShell("ulimit -Sn 8");
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty()) << outputOf(program);
    EXPECT_EQ(descriptorLimitsOf(program.pid()), "64 " + hard);
    ASSERT_TRUE(waitForFace(window));
    expectAnswering(window);
}

}  // namespace
}  // namespace quil::e2e
