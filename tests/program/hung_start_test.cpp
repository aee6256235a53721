#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/c_strings.h"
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

// The raw wait status once the process has ended within the time, -1 when it still runs.
int waitForEnd(pid_t pid, std::chrono::milliseconds timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// A start that hangs while it opens the display still ends at a signal: it used to hold the
// signals back until its event loop ran, and the lock with them, so that every later start
// ended at once. Each round's start finds the lock of the one before free.
TEST(HungStartTest, SignalEndsAStartThatWaitsForTheDisplay) {
    SilentXServer server;
    ASSERT_FALSE(server.display().empty()) << "no free display number";
    const harness::TestFolder tree;
    const fs::path runtime = tree.makeDirectory("runtime", 0700);
    std::vector<std::string> argv = {QUIL_PROGRAM_PATH};
    std::vector<std::string> environment = {
        "PATH=/usr/bin:/bin",
        "HOME=" + tree.makeDirectory("home", 0700).string(),
        "XDG_RUNTIME_DIR=" + runtime.string(),
        "XDG_STATE_HOME=" + tree.makeDirectory("state", 0700).string(),
        "DISPLAY=" + server.display(),
        "QT_QPA_PLATFORM=xcb",
    };
    const std::vector<char*> argvPointers = harness::cStrings(argv);
    const std::vector<char*> envPointers = harness::cStrings(environment);
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        pid_t pid = -1;
        ASSERT_EQ(::posix_spawn(&pid, argvPointers[0], nullptr, nullptr, argvPointers.data(),
                                envPointers.data()),
                  0);
        ASSERT_TRUE(server.waitForClient(std::chrono::seconds(10))) << "the start never connected";
        ::kill(pid, signalNumber);
        const int status = waitForEnd(pid, std::chrono::seconds(10));
        if (status == -1) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
            << "wait status " << status;
    }
}

}  // namespace
}  // namespace quil::program
