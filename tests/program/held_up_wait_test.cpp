// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/held_up_wait.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

#include "tests/harness/temp_tree.h"

namespace quil::app {
namespace {

using namespace std::chrono_literals;

// Checks that a thread's blocked system call can be read from its syscall line and described by
// the FIFO or socket it waits for. The first test feeds fixed lines to parseBlockedCall; the
// others block a real thread, poll its entry in /proc until the expected call shows, and then
// compare the text of describeWaitOfThread. The helper thread is released and joined on
// destruction, so whatever it blocks on must be declared before it.
TEST(HeldUpWaitTest, ReadsTheBlockedCallOfASyscallLine) {
    const auto polling = parseBlockedCall(
        "7 0x55b00af372b0 0x3 0xffffffff 0x0 0x0 0x0 0x7ffe589f7a00 0x7f34ad71a26f\n");
    ASSERT_TRUE(polling);
    EXPECT_EQ(polling->number, 7);
    EXPECT_EQ(polling->arguments[0], 0x55b00af372b0UL);
    EXPECT_EQ(polling->arguments[1], 3UL);
    // A 32-bit -1, the endless timeout of poll, appears without sign extension, so the value
    // expected is 4294967295.
    EXPECT_EQ(polling->arguments[2], 0xffffffffUL);
    EXPECT_EQ(polling->arguments[5], 0UL);
    // No call results from a running thread, from -1 (blocked outside a system call), from an
    // empty line, from too few fields or from a malformed number such as 0xz.
    for (const char* none : {"running\n", "-1 0x7ffe589f7a00 0x7f34ad71a26f\n", "",
                             "0 0x5 0x1 0x2\n", "0 0x5 0x1 0x2 0xz 0x0 0x0 0x1 0x2\n"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(parseBlockedCall(none));
    }
}

// A thread of this process that blocks in a call until released, and what the wait says of it.
class BlockedThread {
  public:
    BlockedThread(std::function<void()> block, std::function<void()> release)
        : release_(std::move(release)), thread_([this, block = std::move(block)] {
              // Published before blocking, since the watching thread needs the id to find this
              // thread's entry.
              tid_ = ::gettid();
              block();
          }) {}
    BlockedThread(const BlockedThread&) = delete;
    BlockedThread& operator=(const BlockedThread&) = delete;
    ~BlockedThread() {
        // Must precede the join, which would otherwise wait forever on a blocked thread.
        release_();
        thread_.join();
    }

    // What describeWaitOfThread says once the thread is blocked in one of the calls.
    std::string waitOnceIn(std::initializer_list<long> numbers) const {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < giveUp) {
            const pid_t tid = tid_;
            // Zero means the thread has not stored its id yet. Waiting for the expected call
            // number keeps an earlier, passing call from being described instead.
            if (tid != 0 &&
                std::find(numbers.begin(), numbers.end(), callOf(tid)) != numbers.end()) {
                return describeWaitOfThread(tid);
            }
            std::this_thread::sleep_for(1ms);
        }
        // Differs from every expected text, the empty one included, so a timeout fails the test.
        return "(never blocked in the call)";
    }

  private:
    static long callOf(pid_t tid) {
        std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
        std::string line;
        std::getline(in, line);
        const auto call = parseBlockedCall(line);
        // An unreadable entry leaves the line empty and also ends here; -1 matches no call number
        // the tests wait for.
        return call ? call->number : -1;
    }

    std::function<void()> release_;
    std::atomic<pid_t> tid_ = 0;
    // Declared last because members are initialised in this order: the thread writes tid_ as soon
    // as it starts, so that member must already exist.
    std::thread thread_;
};

class ListeningSocket {
  public:
    explicit ListeningSocket(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        client_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto* raw = reinterpret_cast<const sockaddr*>(&address);
        // The connection completes in the listen queue without an accept. Nobody ever writes to
        // the client, so reading from it blocks.
        connected_ = ::bind(listener_, raw, sizeof address) == 0 && ::listen(listener_, 2) == 0 &&
                     ::connect(client_, raw, sizeof address) == 0;
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    ~ListeningSocket() {
        ::close(client_);
        ::close(listener_);
    }
    bool connected() const { return connected_; }
    int client() const { return client_; }

  private:
    int listener_ = -1;
    int client_ = -1;
    bool connected_ = false;
};

TEST(HeldUpWaitTest, NamesTheFifoThatAnOpenWaitsFor) {
    const harness::TempTree temp;
    const std::string fifo = (temp.root() / "authority").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each open of a FIFO waits for the other end, so opening it for writing lets the reader's
    // open return.
    const BlockedThread opening([&] { ::close(::open(fifo.c_str(), O_RDONLY | O_CLOEXEC)); },
                                [&] { ::close(::open(fifo.c_str(), O_WRONLY | O_CLOEXEC)); });
    EXPECT_EQ(opening.waitOnceIn({SYS_openat}), fifo);
}

TEST(HeldUpWaitTest, NamesTheSocketThatAReadOrPollWaitsOn) {
    const harness::TempTree temp;
    const std::string readPath = (temp.root() / "read.socket").string();
    const ListeningSocket read(readPath);
    ASSERT_TRUE(read.connected());
    {
        // The inner scope joins the thread before the sockets go. A shutdown that comes before the
        // recv still ends it, as the read then finds end of file.
        const BlockedThread reading(
            [&] {
                char byte = 0;
                (void)!::recv(read.client(), &byte, 1, 0);
            },
            [&] { ::shutdown(read.client(), SHUT_RDWR); });
        EXPECT_EQ(reading.waitOnceIn({SYS_recvfrom, SYS_read}), readPath);
    }
    // A pipe among the polled descriptors names nothing.
    const std::string pollPath = (temp.root() / "poll.socket").string();
    const ListeningSocket polled(pollPath);
    ASSERT_TRUE(polled.connected());
    // The write end stays open and unused, so the read end reports neither data nor hang-up and
    // the poll keeps waiting.
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    {
        const BlockedThread polling(
            [&] {
                pollfd entries[] = {{pipe[0], POLLIN, 0}, {polled.client(), POLLIN, 0}};
                ::poll(entries, 2, -1);
            },
            [&] { ::shutdown(polled.client(), SHUT_RDWR); });
        EXPECT_EQ(polling.waitOnceIn({SYS_poll, SYS_ppoll}), pollPath);
    }
    ::close(pipe[0]);
    ::close(pipe[1]);
}

TEST(HeldUpWaitTest, SaysNothingOfAWaitWithoutADescriptor) {
    std::mutex mutex;
    std::condition_variable condition;
    bool released = false;
    const BlockedThread waiting(
        [&] {
            std::unique_lock<std::mutex> lock(mutex);
            condition.wait(lock, [&] { return released; });
        },
        [&] {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                // Set under the mutex, so a thread that has not begun waiting sees the flag and
                // skips the wait rather than missing the notification.
                released = true;
            }
            condition.notify_all();
        });
    EXPECT_EQ(waiting.waitOnceIn({SYS_futex}), "");
}

}  // namespace
}  // namespace quil::app
