// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/test_folder.h"

namespace quil::program {
namespace {

namespace fs = std::filesystem;

// An X server that takes connections into its queue and never answers one, at a display
// number of its own. It listens on the abstract socket that libxcb tries first for a display
// ":N", so that nothing is made in the file system: no shared socket folder, no socket to clear.
class SilentXServer {
  public:
    SilentXServer() {
        for (int display = 7000 + ::getpid() % 1000; display < 9000 && fd_ < 0; ++display) {
            fd_ = listenAbstract("/tmp/.X11-unix/X" + std::to_string(display));
            if (fd_ >= 0) {
                display_ = ":" + std::to_string(display);
            }
        }
    }
    SilentXServer(const SilentXServer&) = delete;
    SilentXServer& operator=(const SilentXServer&) = delete;
    ~SilentXServer() {
        for (const int client : clients_) {
            ::close(client);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    const std::string& display() const { return display_; }
    // Whether a client has connected within the time; it is taken in and never answered.
    bool waitForClient(std::chrono::milliseconds timeout) {
        pollfd entry{fd_, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(timeout.count())) <= 0) {
            return false;
        }
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            clients_.push_back(client);
        }
        return client >= 0;
    }

  private:
    // The listening socket at the name in the abstract namespace, -1 when the name is taken.
    static int listenAbstract(const std::string& name) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
            ::listen(fd, 4) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    int fd_ = -1;
    std::string display_;
    std::vector<int> clients_;
};

// A start that hangs while it opens the display still ends at a signal: it used to hold the
// signals back until its event loop ran, and the lock with them, so that every later start
// ended at once. Each round's start finds the lock of the one before free.
TEST(HungStartTest, SignalEndsAStartThatWaitsForTheDisplay) {
    SilentXServer server;
    ASSERT_FALSE(server.display().empty()) << "no free display number";
    const harness::TestFolder tree;
    const fs::path runtime = tree.makeDirectory("runtime", 0700);
    const std::vector<std::string> environment = {
        "PATH=/usr/bin:/bin",
        "HOME=" + tree.makeDirectory("home", 0700).string(),
        "XDG_RUNTIME_DIR=" + runtime.string(),
        "XDG_STATE_HOME=" + tree.makeDirectory("state", 0700).string(),
        "DISPLAY=" + server.display(),
        "QT_QPA_PLATFORM=xcb",
    };
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        const std::string log =
            (tree.root() / ("start-" + std::to_string(signalNumber) + ".log")).string();
        harness::ChildProcess program(
            {.argv = {QUIL_PROGRAM_PATH}, .environment = environment, .logPath = log});
        ASSERT_TRUE(server.waitForClient(std::chrono::seconds(10)))
            << "the start never connected; " << program.report();
        program.signal(signalNumber);
        const std::optional<int> status = program.waitForExit(std::chrono::seconds(10));
        EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == signalNumber)
            << program.report();
    }
}

}  // namespace
}  // namespace quil::program
