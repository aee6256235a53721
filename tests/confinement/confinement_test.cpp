// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a process confined as the calculator confines itself may and may not do, tried by
// confined_probe in a home made for each row: every attempt is first made unconfined, where it
// must succeed, so that a refusal comes from the confinement alone.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "confinement/landlock_domain.h"
#include "tests/harness/needed_tools.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/test_folder.h"
#include "tests/harness/tool_run.h"

namespace quil::confinement {
namespace {

namespace fs = std::filesystem;

// Targets: "~/" is the home, "$RUN/" the runtime folder, "$BUS/" the session bus's folder,
// "$PORT" a TCP port listening on 127.0.0.1 and "$PID" the test's own process.
struct Attempt {
    const char* name;
    const char* action;
    const char* target;
    bool refused;
    int abi = 1;  // the first Landlock ABI version with which it is refused
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
    test::printRow(out, {test::literal(attempt.name), test::literal(attempt.action),
                         test::literal(attempt.target), test::boolean(attempt.refused),
                         std::to_string(attempt.abi)});
}

// A listening socket, closed when it goes.
class Listener {
  public:
    Listener(int domain, const sockaddr* address, socklen_t size)
        : socket_(::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (socket_ >= 0 &&
            (::bind(socket_, address, size) != 0 || ::listen(socket_, SOMAXCONN) != 0)) {
            ::close(socket_);
            socket_ = -1;
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    int get() const { return socket_; }

  private:
    int socket_;
};

Listener unixListener(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return {AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address};
}

Listener tcpListener() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return {AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address};
}

std::string portOf(const Listener& listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return std::to_string(ntohs(address.sin_port));
}

void writeFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A home with the user's files, a runtime folder, a session bus and a TCP port to connect to.
class ConfinedHomeTest : public testing::Test {
  protected:
    ConfinedHomeTest()
        : home_(tree_.makeDirectory("home", 0700)),
          runtime_(tree_.makeDirectory("run", 0700)),
          bus_(tree_.makeDirectory("bus", 0700)),
          busSocket_(unixListener(bus_ / "socket")),
          strangerSocket_(unixListener(home_ / "other.socket")),
          tcp_(tcpListener()) {
        writeFile(home_ / ".bashrc", "# the user's\n");
        writeFile(home_ / ".ssh/id_rsa", "secret\n");
        writeFile(home_ / ".local/share/fonts/face.ttf", "a font\n");
        fs::create_directories(home_ / ".config/fontconfig");
        fs::create_directories(home_ / ".cache/fontconfig");
        fs::create_directories(home_ / ".local/state");
    }

    void SetUp() override {
        if (landlockAbi() == 0) {
            GTEST_SKIP() << "the kernel has no Landlock (too old, or not in the lsm= list at boot)";
        }
    }

    const fs::path& home() const { return home_; }
    bool hasLoopback() const { return tcp_.get() >= 0; }

    std::string target(std::string_view pattern) const {
        const struct {
            std::string_view mark;
            std::string value;
        } marks[] = {{"~/", home_.string() + "/"},
                     {"$RUN/", runtime_.string() + "/"},
                     {"$BUS/", bus_.string() + "/"},
                     {"$PORT", portOf(tcp_)},
                     {"$PID", std::to_string(::getpid())}};
        for (const auto& [mark, value] : marks) {
            if (pattern.starts_with(mark)) {
                return value + std::string(pattern.substr(mark.size()));
            }
        }
        return std::string(pattern);
    }

    // What the probe said on stdout and stderr, started after the given words (a tracer).
    std::string probe(std::vector<std::string> words, const char* how,
                      const Attempt& attempt) const {
        std::vector<std::string> argv = {"sh", "-c", "exec \"$@\" 2>&1", "sh"};
        argv.insert(argv.end(), words.begin(), words.end());
        argv.insert(argv.end(), {QUIL_CONFINED_PROBE, how, attempt.action, target(attempt.target)});
        std::vector<std::string> environment = {
            "HOME=" + home_.string(), "XDG_RUNTIME_DIR=" + runtime_.string(),
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (bus_ / "socket").string(),
            "PATH=/usr/bin:/bin", "LC_ALL=C"};
        if (!words.empty()) {
            // The leak checker of a sanitizer build cannot run under a tracer.
            environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        }
        const harness::ToolResult result = harness::runTool(argv, environment);
        EXPECT_TRUE(result.succeeded()) << how << " probe ended with " << result.waitStatus;
        return result.output;
    }

    // "done" or "refused".
    std::string attempt(const char* how, const Attempt& attempt) const {
        const std::string said = probe({}, how, attempt);
        return said.substr(0, said.find_first_of(" \n"));
    }

    // What the unconfined attempt made, so that the confined one finds the place free again.
    void undo(const Attempt& attempt) const {
        const std::string_view action = attempt.action;
        if (action == "create" || action == "listen-unix") {
            fs::remove(target(attempt.target));
        }
    }

  private:
    harness::TestFolder tree_;
    fs::path home_;
    fs::path runtime_;
    fs::path bus_;
    Listener busSocket_;
    Listener strangerSocket_;
    Listener tcp_;
};

// Landlock can let a process write only in a folder that exists when it is confined.
TEST_F(ConfinedHomeTest, MakesAMissingStateFolderAndWritesThePositionFileInIt) {
    fs::remove(home() / ".local/state");
    EXPECT_EQ(attempt("confined", {.name = "",
                                   .action = "create",
                                   .target = "~/.local/state/quilnorth.dat",
                                   .refused = false}),
              "done");
    EXPECT_TRUE(fs::is_regular_file(home() / ".local/state/quilnorth.dat"));
}

// A kernel without Landlock and seccomp, as strace makes it: the process goes on as it was, and
// nothing is said.
TEST_F(ConfinedHomeTest, AKernelThatRefusesLeavesTheProcessFreeAndSaysNothing) {
    if (const std::string missing = harness::missingTool({{"strace", "strace"}});
        !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    const Attempt append{.name = "", .action = "append", .target = "~/.bashrc", .refused = true};
    EXPECT_EQ(probe({"strace", "-f", "-o", "/dev/null", "-e",
                     "inject=landlock_create_ruleset,seccomp,prctl:error=ENOSYS"},
                    "confined", append),
              "done\n");
}

class ConfinementTest : public ConfinedHomeTest, public testing::WithParamInterface<Attempt> {};

TEST_P(ConfinementTest, RefusesWhatTheCalculatorNeverDoesAndAllowsWhatItNeeds) {
    const Attempt& p = GetParam();
    const int abi = landlockAbi();
    if (p.refused && abi < p.abi) {
        GTEST_SKIP() << "Landlock ABI " << abi << " cannot refuse it; ABI " << p.abi << " can";
    }
    if (std::string_view(p.action) == "connect-tcp" && !hasLoopback()) {
        GTEST_SKIP() << "no TCP on 127.0.0.1 here (a build daemon's network namespace)";
    }
    ASSERT_EQ(attempt("unconfined", p), "done");
    undo(p);
    EXPECT_EQ(attempt("confined", p), p.refused ? "refused" : "done");
}

// As on the older kernels, Debian 12's Linux 6.1 (ABI 2) among them: what the ABI can refuse is
// refused, and what the calculator needs still works.
TEST_P(ConfinementTest, AtEachOlderAbiRefusesWhatItCanAndAllowsWhatTheCalculatorNeeds) {
    const Attempt& p = GetParam();
    if (std::string_view(p.action) == "connect-tcp" && !hasLoopback()) {
        GTEST_SKIP() << "no TCP on 127.0.0.1 here (a build daemon's network namespace)";
    }
    for (int older = 1; older < landlockAbi(); ++older) {
        SCOPED_TRACE("ABI " + std::to_string(older));
        undo(p);
        const std::string how = "confined-at-" + std::to_string(older);
        EXPECT_EQ(attempt(how.c_str(), p), p.refused && older >= p.abi ? "refused" : "done");
    }
}

// A sanitizer build leaves the calls to its leak checker, whose tracer is a process of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOtherProcessesRefused = false;
#else
constexpr bool kOtherProcessesRefused = true;
#endif

const Attempt kAttempts[] = {
    {.name = "AppendToAFileInTheHome", .action = "append", .target = "~/.bashrc", .refused = true},
    {.name = "ReadAFileOutsideItsFolders",
     .action = "read",
     .target = "~/.ssh/id_rsa",
     .refused = true},
    {.name = "CreateAFileBesideThePositionFilesFolder",
     .action = "create",
     .target = "~/.local/beside",
     .refused = true},
    {.name = "WriteInTheUsersFontconfigFolder",
     .action = "create",
     .target = "~/.config/fontconfig/fonts.conf",
     .refused = true},
    {.name = "RunAProgram", .action = "run", .target = "/bin/true", .refused = true},
    {.name = "ConnectOverTcp", .action = "connect-tcp", .target = "$PORT", .refused = true},
    {.name = "SignalAnotherProcess",
     .action = "signal",
     .target = "$PID",
     .refused = kOtherProcessesRefused},
    {.name = "ConnectToASocketOutsideItsFolders",
     .action = "connect-unix",
     .target = "~/other.socket",
     .refused = true,
     .abi = 9},
    {.name = "WriteThePositionFile",
     .action = "create",
     .target = "~/.local/state/quilnorth.dat",
     .refused = false},
    {.name = "ReadASystemFile", .action = "read", .target = "/etc/passwd", .refused = false},
    {.name = "ReadItsOwnProcessFiles",
     .action = "read",
     .target = "/proc/self/status",
     .refused = false},
    {.name = "ReadTheUsersFonts",
     .action = "read",
     .target = "~/.local/share/fonts/face.ttf",
     .refused = false},
    {.name = "WriteFontconfigsCache",
     .action = "create",
     .target = "~/.cache/fontconfig/new.cache-8",
     .refused = false},
    {.name = "MakeItsSocketInTheRuntimeFolder",
     .action = "listen-unix",
     .target = "$RUN/sevrondale-quilnorth.socket",
     .refused = false},
    // How Qt learns that the input method's daemon runs, before it connects to it.
    {.name = "AskWhetherAnotherProcessLives",
     .action = "ask-alive",
     .target = "$PID",
     .refused = false},
    {.name = "ConnectToTheSessionBus",
     .action = "connect-unix",
     .target = "$BUS/socket",
     .refused = false},
};

INSTANTIATE_TEST_SUITE_P(Attempts, ConfinementTest, testing::ValuesIn(kAttempts),
                         [](const testing::TestParamInfo<Attempt>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quil::confinement
