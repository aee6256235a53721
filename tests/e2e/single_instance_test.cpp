// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "program_test.h"
#include "tests/harness/needed_locales.h"
#include "tests/harness/root_event_log.h"
#include "tests/harness/unix_client.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

class SingleInstanceTest : public ProgramTest {
  protected:
    std::vector<std::string> calculatorWindows() const {
        return visibleWindows(x(), {"--classname", "^sevrondale-quilnorth$"});
    }

    // Starts the calculator twice: the second start ends with status 0 and the first keeps the
    // only window. Gives the first start, nothing when it shows no window.
    ChildProcess* startTwice() {
        ChildProcess& first = launch();
        const std::string window = waitForWindow(first);
        if (window.empty()) {
            return nullptr;
        }
        second_ = &launch();
        EXPECT_EQ(describeExit(second_->waitForExit(kPatience)), "exit 0");
        EXPECT_EQ(calculatorWindows(), std::vector<std::string>{window});
        EXPECT_TRUE(first.running());
        return &first;
    }

    ChildProcess* second_ = nullptr;  // the second start of startTwice()
};

TEST_F(SingleInstanceTest, SecondStartEndsAtOnceWithoutAWindow) {
    ChildProcess& first = launch();
    const std::string window = waitForWindow(first);
    ASSERT_FALSE(window.empty());
    RootEventLog events(x(), workDir() / "root-events.log");
    ASSERT_TRUE(events.waitUntilListening());

    ChildProcess& second = launch();
    EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
    const std::string seen = events.finish();
    EXPECT_EQ(seen.find("MapNotify"), std::string::npos) << "a window was mapped:\n" << seen;
    EXPECT_TRUE(first.running());
    EXPECT_EQ(calculatorWindows(), std::vector<std::string>{window});
}

TEST_F(SingleInstanceTest, LockLeftByAKilledInstanceDoesNotBlockTheNextStart) {
    ChildProcess& first = launch();
    ASSERT_FALSE(waitForWindow(first).empty());
    first.signal(SIGKILL);
    ASSERT_EQ(describeExit(first.waitForExit(kPatience)), "signal 9");

    ChildProcess& next = launch();
    EXPECT_FALSE(waitForWindow(next).empty());
    EXPECT_TRUE(next.running());
}

// The lock file deleted under a running calculator: a second start asks the socket before it
// looks for the lock, finds the calculator there and ends.
TEST_F(SingleInstanceTest, DeletedLockFileStillLeavesOneWindow) {
    ChildProcess& first = launch();
    const std::string window = waitForWindow(first);
    ASSERT_FALSE(window.empty());
    const auto socket = runtimeDir() / "sevrondale-quilnorth.socket";
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(socket); }));
    ASSERT_TRUE(std::filesystem::remove(runtimeDir() / "sevrondale-quilnorth.lock"));

    ChildProcess& second = launch();
    EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(outputOf(second), "");
    EXPECT_TRUE(first.running());
    EXPECT_EQ(calculatorWindows(), std::vector<std::string>{window});
}

// Two starts at the same moment: one of them ends, the other keeps the only window.
TEST_F(SingleInstanceTest, SimultaneousStartsLeaveOneInstance) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ChildProcess& a = launch();
        ChildProcess& b = launch();
        ASSERT_TRUE(waitUntil([&] { return !a.running() || !b.running(); }))
            << "both starts keep running";
        ChildProcess& ended = a.running() ? b : a;
        ChildProcess& kept = a.running() ? a : b;
        EXPECT_EQ(describeExit(ended.waitForExit(kPatience)), "exit 0");
        const std::string window = waitForWindow(kept);
        ASSERT_FALSE(window.empty());
        EXPECT_EQ(calculatorWindows(), std::vector<std::string>{window});
        EXPECT_TRUE(kept.running());
        kept.stop();
    }
}

// Twenty starts at once, as a desktop's autostart and an impatient user may manage.
TEST_F(SingleInstanceTest, TwentySimultaneousStartsGiveOneWindow) {
    std::vector<ChildProcess*> starts;
    for (int i = 0; i < 20; ++i) {
        starts.push_back(&launch());
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::count_if(starts.begin(), starts.end(),
                             [](ChildProcess* start) { return start->running(); }) == 1;
    })) << "more than one start keeps running";
    for (ChildProcess* start : starts) {
        if (!start->running()) {
            EXPECT_EQ(describeExit(start->waitForExit(kPatience)), "exit 0");
        } else {
            EXPECT_EQ(calculatorWindows(), std::vector<std::string>{waitForWindow(*start)});
        }
    }
}

// Something left at the lock's path, made by the same user, which no later start may trip on.
struct Leftover {
    const char* name;
    std::function<void(const std::filesystem::path& lock, const std::filesystem::path& work)> make;
};

void PrintTo(const Leftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

const Leftover kLeftovers[] = {
    {"EmptyFile", [](const auto& lock, const auto&) { writeText(lock, ""); }},
    {"Garbage", [](const auto& lock, const auto&) { writeText(lock, "\x01\xFF\n-7\n\n"); }},
    {"OtherHost",
     [](const auto& lock, const auto&) {
         writeText(lock, "4242\nsevrondale-quilnorth\nelsewhere.example\n");
     }},
    {"UnreadableFile",
     [](const auto& lock, const auto&) {
         writeText(lock, "1\n");
         std::filesystem::permissions(lock, std::filesystem::perms::none);
     }},
    // Into a directory the user may write, where an open through the link would make the file.
    {"DanglingLink",
     [](const auto& lock, const auto&) {
         std::filesystem::create_symlink(lock.parent_path() / "nowhere", lock);
     }},
    {"LinkToAFile",
     [](const auto& lock, const auto& work) {
         std::filesystem::create_symlink(work / "precious", lock);
     }},
    {"Directory",
     [](const auto& lock, const auto&) {
         std::filesystem::create_directories(lock / "inner");
         writeText(lock / "inner" / "file", "x");
     }},
    {"Fifo", [](const auto& lock, const auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
};

class LeftoverLockTest : public SingleInstanceTest, public testing::WithParamInterface<Leftover> {};

std::filesystem::perms permissionsOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions();
}

// The lock is never taken through a link: a link's target keeps its bytes and its mode (an
// open through the link would set 0600), a dangling link's target is never made, and the
// lock's path ends up a regular file of its own.
TEST_P(LeftoverLockTest, StartGetsItsWindowAndASecondStartStillEnds) {
    writeText(workDir() / "precious", "precious\n");
    std::filesystem::permissions(workDir() / "precious", std::filesystem::perms(0644));
    const auto lock = runtimeDir() / "sevrondale-quilnorth.lock";
    GetParam().make(lock, workDir());
    runUnprivileged();

    ASSERT_TRUE(startTwice());
    std::ifstream precious(workDir() / "precious");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "precious\n");
    EXPECT_EQ(permissionsOf(workDir() / "precious"), std::filesystem::perms(0644));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(runtimeDir() / "nowhere")));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftoverLockTest, testing::ValuesIn(kLeftovers),
                         [](const testing::TestParamInfo<Leftover>& info) {
                             return std::string(info.param.name);
                         });

struct OpenDescriptor {
    int fd = -1;
    ~OpenDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Whoever holds a lock on the runtime directory itself (any program of the user may) holds up
// no start: the directory is locked only while a foreign entry at the lock's path is replaced.
TEST_F(SingleInstanceTest, LockHeldOnTheRuntimeDirectoryLeavesTheCheckOn) {
    const OpenDescriptor directory{::open(runtimeDir().c_str(), O_RDONLY | O_DIRECTORY)};
    ASSERT_EQ(::flock(directory.fd, LOCK_EX), 0);

    ChildProcess* first = startTwice();
    ASSERT_TRUE(first);
    for (ChildProcess* start : {first, second_}) {
        EXPECT_EQ(outputOf(*start).find("single-instance check is off"), std::string::npos)
            << outputOf(*start);
    }
}

// A folder at the lock's path that the user may not empty: the start runs unchecked, and the
// line names what kept the folder there, not what it is.
TEST_F(SingleInstanceTest, LockFolderThatCannotBeRemovedSaysPermissionIsDenied) {
    const auto lock = runtimeDir() / "sevrondale-quilnorth.lock";
    std::filesystem::create_directories(lock / "inner");
    writeText(lock / "inner" / "file", "x");
    runUnprivileged();
    std::filesystem::permissions(lock / "inner", std::filesystem::perms(0500));

    ChildProcess& program = launch();
    ASSERT_FALSE(waitForWindow(program).empty());
    EXPECT_EQ(outputOf(program), "sevrondale-quilnorth: the single-instance check is off: " +
                                     lock.string() + ": Permission denied\n");
    std::filesystem::permissions(lock / "inner", std::filesystem::perms(0700));
}

// The same leftovers at the socket's path: the lock's holder replaces them and listens there,
// without following a link.
class LeftoverSocketTest : public SingleInstanceTest,
                           public testing::WithParamInterface<Leftover> {};

TEST_P(LeftoverSocketTest, FirstStartListensInItsPlace) {
    writeText(workDir() / "precious", "precious\n");
    const auto socket = runtimeDir() / "sevrondale-quilnorth.socket";
    GetParam().make(socket, workDir());
    runUnprivileged();

    ChildProcess& first = launch();
    ASSERT_FALSE(waitForWindow(first).empty());
    EXPECT_TRUE(waitUntil([&] { return harness::UnixClient(socket.string()).connected(); }))
        << "nothing listens at the socket's path";
    EXPECT_TRUE(std::filesystem::is_socket(std::filesystem::symlink_status(socket)));
    std::ifstream precious(workDir() / "precious");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "precious\n");
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(runtimeDir() / "nowhere")));
    EXPECT_EQ(outputOf(first), "");
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftoverSocketTest, testing::ValuesIn(kLeftovers),
                         [](const testing::TestParamInfo<Leftover>& info) {
                             return std::string(info.param.name);
                         });

// Qt warns of a runtime directory that others may read; with stderr on a pipe whose reader has
// gone, the warning fails and the window comes up all the same.
TEST_F(SingleInstanceTest, WarningIntoAPipeWithoutReaderLeavesTheStartGoing) {
    std::filesystem::permissions(runtimeDir(), std::filesystem::perms(0755));
    leaveStderrWithoutReader();
    ChildProcess& program = launch();
    ASSERT_FALSE(waitForWindow(program).empty()) << describeExit(program.waitForExit({}));
    program.stop();
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
}

// A socket address holds 108 bytes: in a runtime directory with a longer path the lock still
// works, and one line says that a second start cannot bring the window to the front.
TEST_F(SingleInstanceTest, RuntimeDirectoryTooLongForASocketSaysSoAndKeepsTheLock) {
    const auto deep = runtimeDir() / std::string(110, 'r');
    std::filesystem::create_directory(deep);
    std::filesystem::permissions(deep, std::filesystem::perms::owner_all);
    setProgramVariable("XDG_RUNTIME_DIR", deep.string());

    ChildProcess* first = startTwice();
    ASSERT_TRUE(first);
    const std::string line =
        "sevrondale-quilnorth: a second start cannot bring this window to the front: " +
        (deep / "sevrondale-quilnorth.socket").string() +
        ": the path is too long for a socket address\n";
    EXPECT_TRUE(waitUntil([&] { return outputOf(*first) == line; })) << outputOf(*first);
}

// A umask of 0777 would make the lock file with no permissions at all, which the next start could
// not open and would replace as a foreign entry. In a runtime directory too long for a socket the
// lock alone turns the second start away.
TEST_F(SingleInstanceTest, LockMadeUnderAUmaskOf0777StillTurnsASecondStartAway) {
    const auto deep = runtimeDir() / std::string(110, 'r');
    std::filesystem::create_directory(deep);
    std::filesystem::permissions(deep, std::filesystem::perms::owner_all);
    runUnprivileged();
    setProgramVariable("XDG_RUNTIME_DIR", deep.string());
    startThroughShell("umask 0777");

    ASSERT_TRUE(startTwice());
    EXPECT_EQ(permissionsOf(deep / "sevrondale-quilnorth.lock"), std::filesystem::perms(0600));
}

// Neither the runtime directory nor the temporary directory behind it can be had: the start
// runs unchecked and says so once.
TEST_F(SingleInstanceTest, WithoutARuntimeDirectoryRunsAndSaysTheCheckIsOff) {
    const auto closed = workDir() / "closed";
    std::filesystem::create_directory(closed);
    std::filesystem::permissions(
        closed, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    runUnprivileged();
    setProgramVariable("XDG_RUNTIME_DIR", (closed / "runtime").string());
    setProgramVariable("TMPDIR", closed.string());

    const struct {
        const char* locale;
        std::string line;
    } cases[] = {{"en_US.UTF-8", "the single-instance check is off"},
                 {"pl_PL.UTF-8", "sprawdzanie, czy program już działa, jest wyłączone"}};
    if (const std::string missing = harness::missingLocale({"en_US.UTF-8", "pl_PL.UTF-8"});
        !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ChildProcess& program = launch(c.locale);
        ASSERT_FALSE(waitForWindow(program).empty());
        const std::string output = outputOf(program);
        EXPECT_NE(output.find(c.line), std::string::npos) << output;
        EXPECT_EQ(output.find(c.line), output.rfind(c.line)) << output;
        program.stop();
    }
}

}  // namespace
}  // namespace quil::e2e
