// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_request.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/instance/front_socket.h"
#include "tests/harness/test_folder.h"

namespace quil::app {
namespace {

using Held = std::vector<UniqueFd>;

// A second start must end soon whatever it finds at the socket's place; none of these
// calculators can be asked, and each says why.
TEST(FrontRequestTest, UnreachableCalculatorIsNotAsked) {
    const harness::TestFolder temp;
    const std::string path = (temp.root() / "front.socket").string();
    const auto nothing = [] { return Held(); };
    const struct {
        const char* what;
        std::string target;
        std::function<Held()> prepare;
        int error;
    } cases[] = {
        {"no socket", path, nothing, ENOENT},
        {"socket left by an ended instance", path,
         [&] {
             listenAt(path);
             return Held();
         },
         ECONNREFUSED},
        {"plain file", path,
         [&] {
             std::ofstream(path) << "x";
             return Held();
         },
         ECONNREFUSED},
        // As a stopped or hung calculator: its queue takes the request, nobody reads it.
        {"listener that never reads", path,
         [&] {
             Held held;
             held.push_back(listenAt(path));
             return held;
         },
         ETIMEDOUT},
        {"listener that accepts nothing and whose queue is full", path,
         [&] {
             Held held;
             held.push_back(listenAt(path));
             for (UniqueFd waiting; (waiting = connectWithoutWaiting(path)).valid();) {
                 held.push_back(std::move(waiting));
             }
             return held;
         },
         EAGAIN},
        {"path too long for a socket", path + std::string(120, 'x'), nothing, ENAMETOOLONG},
        {"no runtime directory", frontSocketPath(""), nothing, ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        const Held held = c.prepare();
        const FrontOutcome outcome = requestFront(c.target, "id");
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.error, c.error) << std::strerror(outcome.error);
    }
}

// Listens at the path as user 65534 and ends with the count of bytes the first caller sent
// before it closed (at most 255), 254 when no caller came in time, 253 when it could not listen.
pid_t listenAsNobody(const std::string& path, int readyPipe) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    const bool asNobody = ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
                          ::setresuid(65534, 65534, 65534) == 0;
    const UniqueFd listener = asNobody ? listenAt(path) : UniqueFd();
    const char ready = listener.valid() ? 'y' : 'n';
    (void)!::write(readyPipe, &ready, 1);
    if (!listener.valid()) {
        ::_exit(253);
    }
    pollfd waiting{listener.get(), POLLIN, 0};
    if (::poll(&waiting, 1, 5000) != 1) {
        ::_exit(254);
    }
    const UniqueFd caller(::accept(listener.get(), nullptr, nullptr));
    std::size_t total = 0;
    char buffer[256];
    for (ssize_t got; (got = ::recv(caller.get(), buffer, sizeof buffer, 0)) > 0;) {
        total += static_cast<std::size_t>(got);
    }
    ::_exit(static_cast<int>(std::min<std::size_t>(total, 255)));
}

// A socket in the runtime directory that another user's program listens at gets no startup id:
// the request is never sent, and the reason says whose it is.
TEST(FrontRequestTest, AnotherUsersListenerIsToldNothing) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    const harness::TempTree temp;
    ASSERT_EQ(::chmod(temp.root().c_str(), 0777), 0);
    const std::string path = (temp.root() / "front.socket").string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = listenAsNobody(path, ready[1]);
    ASSERT_GE(child, 0);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, 'y') << "the other user could not listen";

    const FrontOutcome outcome = requestFront(path, "secret-startup-id");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(outcome.error, EPERM) << std::strerror(outcome.error);
    EXPECT_FALSE(outcome.mayAnswerSoon());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bytes the other user's listener received";
    EXPECT_EQ(frontFailureReason(outcome), "another user's program listens at the socket");
}

}  // namespace
}  // namespace quil::app
