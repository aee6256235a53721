// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/c_strings.h"
#include "tests/harness/needed_tools.h"
#include "tests/harness/temp_tree.h"
#include "tests/harness/tool_run.h"

namespace quil::program {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An Xvfb that lets in only the clients with its cookie, at a display number of its own.
class GuardedXServer {
  public:
    // Searches display numbers upward from a start taken from the process id, so tests running
    // side by side mostly begin at different ones: id 12345 starts at 6345. The loop ends once a
    // spawn sets pid_. If writing the cookie or the spawn fails, pid_ stays -1 and
    // waitUntilListening() returns false.
    explicit GuardedXServer(const fs::path& folder) : cookies_(folder / "server-cookies") {
        for (int number = 6000 + ::getpid() % 1000; number < 8000 && pid_ < 0; ++number) {
            // A socket or a lock file marks a number as taken, even one left behind by a dead
            // server.
            if (fs::exists(fs::symlink_status("/tmp/.X11-unix/X" + std::to_string(number))) ||
                fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                continue;
            }
            display_ = ":" + std::to_string(number);
            // The cookie is written before the spawn, so the file is complete when the server
            // reads it; "." is xauth's short form for MIT-MAGIC-COOKIE-1.
            if (!harness::runTool({"xauth", "-f", cookies_.string(), "add", display_, ".",
                                   "00112233445566778899aabbccddeeff"},
                                  {"PATH=/usr/bin:/bin"})
                     .succeeded()) {
                return;
            }
            std::vector<std::string> argv = {"Xvfb",      display_, "-auth",   cookies_.string(),
                                             "-nolisten", "tcp",    "-noreset"};
            const std::vector<char*> pointers = harness::cStrings(argv);
            char* environment[] = {nullptr};
            // posix_spawnp looks Xvfb up in this process's PATH, so the empty environment given to
            // the server does not hinder the search.
            if (::posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, pointers.data(), environment) !=
                0) {
                // A failed spawn leaves the value of pid_ unspecified; -1 keeps the destructor
                // from signalling some other process.
                pid_ = -1;
                return;
            }
            socket_ = "/tmp/.X11-unix/X" + std::to_string(number);
        }
    }
    GuardedXServer(const GuardedXServer&) = delete;
    GuardedXServer& operator=(const GuardedXServer&) = delete;
    ~GuardedXServer() {
        // kill() with -1 would signal every process it may reach, so a server that never started
        // is skipped; the wait reaps the child.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Whether the server takes connections within the time.
    bool waitUntilListening(std::chrono::seconds timeout) const {
        const auto giveUp = std::chrono::steady_clock::now() + timeout;
        // Polls for the socket file, and gives up at once when no server was spawned.
        while (pid_ > 0 && std::chrono::steady_clock::now() < giveUp) {
            if (fs::exists(fs::symlink_status(socket_))) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    const std::string& display() const { return display_; }

  private:
    fs::path cookies_;
    std::string display_;
    std::string socket_;
    pid_t pid_ = -1;
};

// A server that refuses the start's authorization was said to be no server at all ("no X server
// answers"), beside Xlib's own line; the line now says that it refused.
TEST(RefusedDisplayTest, RefusedAuthorizationIsSaidAsRefused) {
    if (const std::string missing = harness::missingTool({{"Xvfb", "xvfb"}, {"xauth", "xauth"}});
        !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    const harness::TempTree tree;
    GuardedXServer server(tree.root());
    ASSERT_TRUE(server.waitUntilListening(15s)) << "Xvfb did not start";
    const fs::path wrong = tree.root() / "wrong-cookies";
    // The entry names the right display, so the client finds a cookie to send and it is the server
    // that turns it down.
    ASSERT_TRUE(harness::runTool({"xauth", "-f", wrong.string(), "add", server.display(), ".",
                                  "ffeeddccbbaa99887766554433221100"},
                                 {"PATH=/usr/bin:/bin"})
                    .succeeded());
    const fs::path empty = tree.root() / "no-cookies";
    std::ofstream(empty) << "";
    const std::string line =
        "sevrondale-quilnorth: cannot open the display: the X server at "
        "display " +
        server.display() +
        " refused the connection: its authorization (XAUTHORITY) is "
        "missing, unreadable or wrong\n";
    // A file without entries, one with a wrong cookie and a path with no file must all end in the
    // same line.
    for (const fs::path& authority : {empty, wrong, tree.root() / "missing"}) {
        SCOPED_TRACE(authority.filename().string());
        // The program path arrives as "$0"; exec puts the program in the shell's place, so the
        // wait status is its own, and 2>&1 joins its error text to the output.
        const harness::ToolResult outcome = harness::runTool(
            {"sh", "-c", "exec \"$0\" 2>&1", QUIL_PROGRAM_PATH},
            {"PATH=/usr/bin:/bin", "HOME=" + tree.root().string(),
             "XDG_RUNTIME_DIR=" +
                 tree.makeDirectory("run-" + authority.filename().string(), 0700).string(),
             "XDG_STATE_HOME=" + tree.root().string(), "DISPLAY=" + server.display(),
             "XAUTHORITY=" + authority.string(), "QT_QPA_PLATFORM=xcb", "LANG=C.UTF-8"});
        ASSERT_TRUE(WIFEXITED(outcome.waitStatus));
        EXPECT_EQ(WEXITSTATUS(outcome.waitStatus), 1);
        // Only the end is compared, because Xlib may print a line of its own first.
        EXPECT_TRUE(outcome.output.ends_with(line)) << outcome.output;
    }
}

}  // namespace
}  // namespace quil::program
