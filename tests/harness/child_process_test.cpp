// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/child_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/harness/reported_start.h"
#include "tests/harness/temp_tree.h"
#include "tests/harness/test_folder.h"
#include "tests/harness/tool_run.h"
#include "tests/harness/wait_until.h"

namespace quil::harness {
namespace {

using namespace std::chrono_literals;

// Where a message lacks the part, the failure shows the whole message.
void expectSays(const std::string& message, const std::string& part) {
    EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" is not in:\n"
                                                     << message;
}

// Children here do not inherit the test's variables, so a script's own commands such as sleep are
// found through this entry alone.
const std::vector<std::string> kPath{"PATH=/usr/bin:/bin"};

// A failed start has to surface as an exception from the constructor, with both the program's path
// and the system's reason in its text.
TEST(ChildProcessTest, ReportsAProgramThatCannotBeStarted) {
    try {
        ChildProcess process({.argv = {"/nonexistent/quil-program"}});
        FAIL() << "started a program that does not exist";
    } catch (const std::runtime_error& error) {
        expectSays(error.what(), "/nonexistent/quil-program");
        // The opening words of the C library's English text for ENOENT: the cause of the failure
        // must reach the message, not just the path.
        expectSays(error.what(), "No such file");
    }
}

TEST(ChildProcessTest, TakesTheExecTimeAndEndsTheProcessByItsPid) {
    // Taken before the start, so that this reading and the one after the constructor enclose the
    // reported exec time on the same steady clock.
    const auto before = std::chrono::steady_clock::now();
    ChildProcess process({.argv = {"sleep", "30"}, .environment = kPath});
    EXPECT_GE(process.execTime(), before);
    EXPECT_LE(process.execTime(), std::chrono::steady_clock::now());
    EXPECT_TRUE(process.running());
    process.stop(2s);
    EXPECT_FALSE(process.running());
    // 15 is SIGTERM, which sleep does not handle. A process that had to be killed would show
    // signal 9 instead.
    EXPECT_EQ(process.state(), "signal 15");
}

TEST(ChildProcessTest, GivesTheProgramOnlyTheEnvironmentItWasGiven) {
    const TestFolder scratch;
    const auto marker = scratch.root() / "marker";
    // The marker is made only when HOME is unset or empty and QUIL is 1, as && stops at the first
    // test that fails. No PATH is given, so sh is named by its full path and the script keeps to
    // shell builtins.
    ChildProcess process(
        {.argv = {"/bin/sh", "-c", "test -z \"$HOME\" && test \"$QUIL\" = 1 && : > \"$OUT\""},
         .environment = {"QUIL=1", "OUT=" + marker.string()}});
    // The wait also succeeds when the script ends with a failure, so it is the marker that proves
    // the environment.
    ASSERT_TRUE(process.waitForExit(kPatience)) << process.report();
    EXPECT_TRUE(std::filesystem::exists(marker));
}

// What a failure message says of a process: how it ended, how long it lived, its last words.
TEST(ChildProcessTest, ReportTellsHowItEndedHowLongItLivedAndTheEndOfItsLog) {
    const TestFolder scratch;
    // The second row writes its last words to stderr, so the log has to hold both streams in
    // order. $$ is the shell's own pid: the shell kills itself with signal 9.
    const struct {
        const char* name;
        const char* script;
        const char* end;
    } cases[] = {
        {"exit", "echo starting; echo gave up; exit 3", "ended with exit 3 at most "},
        {"signal", "echo starting; echo gave up >&2; kill -9 $$", "ended with signal 9 at most "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string log = (scratch.root() / (std::string(c.name) + ".log")).string();
        ChildProcess process({{"sh", "-c", c.script}, kPath, log});
        // Without a seen end the report would describe a running process and every check below
        // would mislead, so the row stops here.
        ASSERT_TRUE(process.waitForExit(kPatience));
        const std::string report = process.report();
        expectSays(report, "sh (pid " + std::to_string(process.pid()) + ") ");
        expectSays(report, c.end);
        expectSays(report, " s after its start; the end of its log " + log + ":\n");
        expectSays(report, "starting\ngave up");
    }
}

TEST(ChildProcessTest, ReportOfARunningProcessSaysHowLongItHasRun) {
    ChildProcess process({.argv = {"sleep", "30"}, .environment = kPath});
    // The sleep outlasts both calls by far, so each report describes a live process.
    expectSays(process.report(),
               ("sleep (pid " + std::to_string(process.pid()) + ") has been running for "));
    expectSays(process.report(), "; it has no log");
}

// A helper server that is given the number of a pipe's writing end: sh writes there what the
// script says, "$1" being the number.
ReportedStart startShell(const std::string& script, const std::string& log,
                         std::chrono::milliseconds timeout = kPatience) {
    return startReporting(
        [&](const std::string& fd) -> std::vector<std::string> {
            // After "sh -c script" the next argument becomes $0 and the one after it $1. The
            // second "sh" only fills $0, so that the number lands in $1.
            return {"sh", "-c", script, "sh", fd};
        },
        kPath, log, timeout);
}

TEST(StartReportingTest, GivesTheFirstLineAndKeepsTheProcess) {
    // Two lines arrive, and only the first may come back. The exec makes sleep take over the
    // shell's pid, so the process kept is still running afterwards.
    const ReportedStart start =
        startShell("printf 'unix:path=/x\\nmore\\n' >&$1; exec sleep 30", "");
    EXPECT_EQ(start.line, "unix:path=/x");
    EXPECT_TRUE(start.process->running());
}

TEST(StartReportingTest, ANoShowSaysWhyWithTheProcessReport) {
    const TestFolder scratch;
    const std::string log = (scratch.root() / "server.log").string();
    // 'half' has no newline, so the exit that follows closes the pipe before a whole line. In the
    // second row sleep keeps the writing end open and silent, so neither data nor an end of file
    // comes and the 300 ms run out.
    const struct {
        const char* name;
        const char* script;
        std::vector<const char*> said;
    } cases[] = {
        {"ends before a line",
         "printf 'half' >&$1; echo cannot listen >&2; exit 1",
         {"closed its end of the pipe before a whole line; ", "ended with exit 1 at most ",
          "cannot listen"}},
        {"stays silent",
         "echo waiting; exec sleep 30",
         {"wrote no line within 300 ms; ", "has been running for ", "waiting"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const ReportedStart start = startShell(c.script, log, 300ms);
            ADD_FAILURE() << "came up with \"" << start.line << "\"";
        } catch (const std::runtime_error& error) {
            expectSays(error.what(), "sh did not come up: it ");
            // The parts cover the reason, the state of the process and the end of its log, so a
            // failure can be understood from the message alone.
            for (const char* part : c.said) {
                expectSays(error.what(), part);
            }
        }
    }
}

TEST(TempTreeTest, GivesPrivateSubfoldersAndRemovesEverythingUnlessKept) {
    std::filesystem::path removed;
    std::filesystem::path kept;
    {
        // The inner block ends the lives of both trees, so the checks after it see what their
        // destructors left.
        const TempTree scratch;
        removed = scratch.root();
        const auto runtime = scratch.makeDirectory("runtime", 0700);
        // Nested folders make sure that the removal goes all the way down and not just to empty
        // folders.
        std::filesystem::create_directories(runtime / "deep" / "er");
        struct stat info {};
        ASSERT_EQ(stat(runtime.c_str(), &info), 0);
        // st_mode also holds the file type; the mask leaves the permission bits, which must give
        // group and others nothing.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        TempTree look;
        kept = look.root();
        look.makeDirectory("logs");
        look.keep();
    }
    EXPECT_FALSE(std::filesystem::exists(removed));
    EXPECT_TRUE(std::filesystem::exists(kept / "logs"));
    // keep() left this folder behind on purpose, so the test removes it itself.
    std::filesystem::remove_all(kept);
}

// Each probe test prints "folder PATH" for the folder it made; output has stdout and stderr.
struct ProbeRun {
    int waitStatus;
    // Empty when the output named no folder.
    std::filesystem::path folder;
    std::string output;
};

ProbeRun runProbe(const std::string& test) {
    // sh takes the probe as $0 and the filter as $1, and joins stderr to stdout so that one text
    // holds both. Through exec the wait status is the probe's own.
    const ToolResult run = runTool({"sh", "-c", "exec \"$0\" \"$1\" 2>&1", QUIL_TEST_FOLDER_PROBE,
                                    "--gtest_filter=Probe." + test},
                                   kPath);
    const std::size_t start = run.output.find("folder ");
    // If "folder " was not found, start is npos and this search gives npos too, so both cases meet
    // in the check below.
    const std::size_t end = run.output.find('\n', start);
    if (start == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "the probe named no folder:\n" << run.output;
        return {run.waitStatus, {}, run.output};
    }
    // "folder " is 7 characters long. For "folder /tmp/a\n" at 0 the newline is at 13, and 13 - 0
    // - 7 leaves the 6 characters of "/tmp/a".
    return {run.waitStatus, run.output.substr(start + 7, end - start - 7), run.output};
}

TEST(TestFolderTest, GoesWhenTheTestPassesAndStaysWhenItFails) {
    const ProbeRun passed = runProbe("Passes");
    EXPECT_EQ(passed.waitStatus, 0);
    // An empty path does not exist either, so it is ruled out first; otherwise a probe that named
    // no folder would look like one that cleaned up.
    EXPECT_FALSE(passed.folder.empty() || std::filesystem::exists(passed.folder)) << passed.folder;
    const ProbeRun failed = runProbe("Fails");
    EXPECT_NE(failed.waitStatus, 0);
    // Stops here so that the checks and the removal below work on a real path.
    ASSERT_FALSE(failed.folder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(failed.folder)) << failed.folder;
    expectSays(failed.output, "its folder stays for a look, " + failed.folder.string() + "\n");
    std::filesystem::remove_all(failed.folder);
}

}  // namespace
}  // namespace quil::harness
