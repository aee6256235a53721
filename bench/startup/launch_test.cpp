/*
 * Tests what the start-up benchmark launches programs with: the replacing of environment entries,
 * real child processes and scratch folders. The process tests run sleep and /bin/sh, so both must
 * be on the machine.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup/candidate.h"
#include "bench/startup/launched_process.h"
#include "tests/harness/temp_tree.h"

namespace quil::bench {
namespace {

using namespace std::chrono_literals;

// A replaced entry moves to the end of the list, and a value may contain '=' itself.
TEST(SetVariable, ReplacesTheEntryOfTheSameNameOnly) {
    std::vector<std::string> environment{"LANG=C.UTF-8", "LANGUAGE=pl", "HOME=/h"};
    setVariable(environment, "LANG=C");
    setVariable(environment, "QT_X=a=b");
    EXPECT_EQ(environment,
              (std::vector<std::string>{"LANGUAGE=pl", "HOME=/h", "LANG=C", "QT_X=a=b"}));
}

// The constructor itself has to throw, and the message has to name the program so that the user
// can tell which candidate failed.
TEST(LaunchedProcess, ReportsAProgramThatCannotBeStarted) {
    try {
        LaunchedProcess process({{"/nonexistent/quil-program"}, {}, -1});
        FAIL() << "started a program that does not exist";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/quil-program"), std::string::npos)
            << error.what();
    }
}

TEST(LaunchedProcess, TakesTheExecTimeAndEndsTheProcessByItsPid) {
    const auto before = std::chrono::steady_clock::now();
    // "sleep" has no slash, so the PATH entry is needed to find it. Its 30 seconds far outlast the
    // test, so an ended process shows that stop() worked.
    LaunchedProcess process({{"sleep", "30"}, {"PATH=/usr/bin:/bin"}, -1});
    EXPECT_GE(process.execTime(), before);
    EXPECT_LE(process.execTime(), std::chrono::steady_clock::now());
    EXPECT_TRUE(process.running());
    process.stop(2s);
    EXPECT_FALSE(process.running());
}

TEST(LaunchedProcess, GivesTheProgramOnlyTheEnvironmentItWasGiven) {
    const harness::TempTree scratch;
    const auto marker = scratch.root() / "marker";
    // The shell creates the marker only when HOME is empty or unset and QUIL is 1, so the file's
    // existence answers both questions.
    LaunchedProcess process(
        {{"/bin/sh", "-c", "test -z \"$HOME\" && test \"$QUIL\" = 1 && : > \"$OUT\""},
         {"QUIL=1", "OUT=" + marker.string()},
         -1});
    // The deadline turns a hanging shell into a failed test instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (process.running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_FALSE(process.running()) << "the shell was still running after 20 s";
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(TempTree, GivesPrivateSubfoldersAndRemovesEverything) {
    std::filesystem::path kept;
    {
        const harness::TempTree scratch;
        kept = scratch.root();
        const auto runtime = scratch.makeDirectory("runtime", 0700);
        // Nested folders make sure that the removal is recursive.
        std::filesystem::create_directories(runtime / "deep" / "er");
        struct stat info {};
        ASSERT_EQ(stat(runtime.c_str(), &info), 0);
        // st_mode also holds the file type, so the mask keeps just the permission bits.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // The block above has ended, so the destructor of scratch has already run.
    EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace quil::bench
