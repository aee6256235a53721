// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "program_test.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

using namespace std::chrono_literals;

// The deadline the calculator gives its window, and what the held-up line says of it.
constexpr std::chrono::seconds kStartDeadline = 20s;
const std::string kHeldUp =
    "sevrondale-quilnorth: the window was not shown within 20 seconds; the start was held up ";

// A Unix socket that takes connections into its queue and never answers one: a session manager,
// or a bus, that accepts and is then stopped or hung.
class SilentSocket {
  public:
    explicit SilentSocket(const std::filesystem::path& path) : path_(path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd_, 8) != 0) {
            throw std::runtime_error("cannot listen at " + path.string());
        }
    }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    ~SilentSocket() { ::close(fd_); }

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

enum class Hold { XAuthorityFifo, SilentSessionManager, SilentSessionBus };

struct HeldUpStart {
    const char* name;
    Hold hold;
    const char* step;  // as the line says it
};

void PrintTo(const HeldUpStart& start, std::ostream* out) {
    *out << start.name;
}

std::string hostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

class HeldUpStartTest : public ProgramTest, public testing::WithParamInterface<HeldUpStart> {
  protected:
    // Sets the start up to be held; the path it waits on.
    std::filesystem::path hold(Hold hold) {
        const std::filesystem::path fifo = workDir() / "xauthority-fifo";
        switch (hold) {
            case Hold::XAuthorityFifo:
                if (::mkfifo(fifo.c_str(), 0600) != 0) {
                    throw std::runtime_error("cannot make " + fifo.string());
                }
                setProgramVariable("XAUTHORITY", fifo.string());
                return fifo;
            case Hold::SilentSessionManager:
                silent_ = std::make_unique<SilentSocket>(workDir() / "session-manager");
                setProgramVariable("SESSION_MANAGER",
                                   "local/" + hostName() + ":" + silent_->path().string());
                return silent_->path();
            case Hold::SilentSessionBus:
                silent_ = std::make_unique<SilentSocket>(workDir() / "session-bus");
                setProgramVariable("DBUS_SESSION_BUS_ADDRESS",
                                   "unix:path=" + silent_->path().string());
                return silent_->path();
        }
        return {};
    }

    bool lockIsHeld() const {
        const std::filesystem::path lock = runtimeDir() / "sevrondale-quilnorth.lock";
        const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            return false;
        }
        const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }

  private:
    std::unique_ptr<SilentSocket> silent_;
};

// A library that waits for ever inside Qt held the start, and the lock with it, for ever, and
// every later start said that the socket was gone. The start now ends at its deadline with one
// line saying where it was held up, and a later start meanwhile names the process that holds the
// lock.
TEST_P(HeldUpStartTest, EndsAtTheDeadlineAndALaterStartNamesTheHolder) {
    const std::filesystem::path waitedOn = hold(GetParam().hold);
    ChildProcess& held = launch();
    ASSERT_TRUE(waitUntil([&] { return lockIsHeld(); })) << outputOf(held);

    ChildProcess& later = launch();
    EXPECT_EQ(describeExit(later.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(outputOf(later),
              "sevrondale-quilnorth: could not ask the running calculator to come to the front: " +
                  (runtimeDir() / "sevrondale-quilnorth.socket").string() + ": process " +
                  std::to_string(held.pid()) + " holds the lock but has not opened the socket\n");

    EXPECT_EQ(describeExit(held.waitForExit(kStartDeadline + kPatience)), "exit 1");
    EXPECT_EQ(outputOf(held),
              kHeldUp + GetParam().step + ", waiting on " + waitedOn.string() + "\n");
    EXPECT_FALSE(lockIsHeld());
}

INSTANTIATE_TEST_SUITE_P(
    Holds, HeldUpStartTest,
    testing::Values(HeldUpStart{"XAuthorityIsAFifo", Hold::XAuthorityFifo,
                                "while it opened the display"},
                    HeldUpStart{"SessionManagerNeverAnswers", Hold::SilentSessionManager,
                                "while it opened the display"},
                    HeldUpStart{"SessionBusNeverAnswers", Hold::SilentSessionBus,
                                "while it showed its window"}),
    [](const testing::TestParamInfo<HeldUpStart>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quil::e2e
