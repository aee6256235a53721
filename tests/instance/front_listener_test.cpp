// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_listener.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/instance/front_request.h"
#include "app/instance/front_socket.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/test_folder.h"
#include "tests/harness/unix_client.h"

namespace quil::app {
namespace {

using harness::UnixClient;

constexpr int kPatienceMs = 10000;

class FrontListenerTest : public testing::Test {
  protected:
    void SetUp() override { path_ = (temp_.root() / "front.socket").string(); }

    // Listens at the path, collecting the startup ids of the requests that arrive.
    FrontListener& listen() {
        listener_ = std::make_unique<FrontListener>(path_);
        QObject::connect(listener_.get(), &FrontListener::frontRequested,
                         [this](const QByteArray& id) { arrived_.push_back(id.toStdString()); });
        return *listener_;
    }

    // Waits until as many requests have arrived as expected, then compares them.
    void expectArrivals(const std::vector<std::string>& expected) {
        static_cast<void>(
            QTest::qWaitFor([&] { return arrived_.size() >= expected.size(); }, kPatienceMs));
        EXPECT_EQ(arrived_, expected);
    }

    // A second start's request, made from another thread while this one runs the listener.
    static FrontOutcome request(const std::string& path, const std::string& startupId) {
        auto outcome =
            std::async(std::launch::async, [&] { return requestFront(path, startupId); });
        static_cast<void>(QTest::qWaitFor(
            [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            kPatienceMs));
        return outcome.get();
    }
    FrontOutcome request(const std::string& startupId) const { return request(path_, startupId); }

    static bool waitUntilClosed(const UnixClient& client) {
        return QTest::qWaitFor([&] { return client.closedByPeer(); }, kPatienceMs);
    }

    // As many connections as asked for that send nothing, fewer when the listener stops
    // accepting. Its queue is short: it is let accept while the test connects.
    std::vector<UnixClient> connectSilently(std::size_t count) const {
        std::vector<UnixClient> clients;
        const auto connectOne = [&] {
            UnixClient client(path_);
            const bool connected = client.connected();
            if (connected) {
                clients.push_back(std::move(client));
            }
            return connected;
        };
        while (clients.size() < count) {
            if (!QTest::qWaitFor(connectOne, kPatienceMs)) {
                break;
            }
        }
        return clients;
    }

    harness::TestFolder temp_;
    std::string path_;
    std::unique_ptr<FrontListener> listener_;
    std::vector<std::string> arrived_;
};

TEST_F(FrontListenerTest, RequestArrivesOverASocketOnlyItsOwnerCanUse) {
    ASSERT_TRUE(listen().listening());
    struct stat status {};
    ASSERT_EQ(::lstat(path_.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600u);

    EXPECT_TRUE(request("menu-7_TIME99"));
    EXPECT_TRUE(request(""));
    expectArrivals({"menu-7_TIME99", ""});

    listener_.reset();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path_)));
}

// Whatever lies at the socket's path is the leftover of an earlier instance: the lock's holder
// replaces it, a link without following it.
TEST_F(FrontListenerTest, ReplacesWhateverIsLeftAtItsPath) {
    namespace fs = std::filesystem;
    const fs::path precious = temp_.root() / "precious";
    const fs::path preciousFolder = temp_.root() / "folder";
    const fs::path nowhere = temp_.root() / "nowhere";
    const struct {
        const char* what;
        std::function<void(const fs::path&)> leave;
    } leftovers[] = {
        {"a stale socket", [](const fs::path& at) { ASSERT_TRUE(listenAt(at).valid()); }},
        {"a regular file", [](const fs::path& at) { std::ofstream(at) << "left"; }},
        {"a directory with files",
         [](const fs::path& at) {
             fs::create_directories(at / "inner");
             std::ofstream(at / "inner" / "file") << "left";
         }},
        {"a link to a file", [&](const fs::path& at) { fs::create_symlink(precious, at); }},
        {"a link to a directory",
         [&](const fs::path& at) { fs::create_directory_symlink(preciousFolder, at); }},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(nowhere, at); }},
    };
    std::ofstream(precious) << "precious";
    fs::create_directory(preciousFolder);
    std::ofstream(preciousFolder / "kept") << "kept";
    for (const auto& leftover : leftovers) {
        SCOPED_TRACE(leftover.what);
        ASSERT_NO_FATAL_FAILURE(leftover.leave(path_));
        ASSERT_TRUE(listen().listening()) << "a leftover turns the listener off";
        EXPECT_TRUE(request("after-leftover"));
        expectArrivals({"after-leftover"});
        arrived_.clear();
        listener_.reset();
        EXPECT_FALSE(fs::exists(fs::symlink_status(path_)));
        EXPECT_EQ(harness::textOf(precious), "precious");
        EXPECT_EQ(harness::textOf(preciousFolder / "kept"), "kept");
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
    }
}

// A socket address holds 108 bytes: a longer path listens nowhere, and says so.
TEST_F(FrontListenerTest, PathTooLongForASocketAddressGivesOneLine) {
    const std::string tooLong = temp_.root().string() + "/" + std::string(120, 'd') + ".socket";
    testing::internal::CaptureStderr();
    const FrontListener listener(tooLong);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(listener.listening());
    EXPECT_EQ(said, "sevrondale-quilnorth: a second start cannot bring this window to the front: " +
                        tooLong + ": the path is too long for a socket address\n");
}

TEST_F(FrontListenerTest, DropsWhatIsNoRequestAndKeepsListening) {
    listen();
    const std::string bytes[] = {
        "lower\n",
        "raise",  // ends before its newline
        "raise\nraise\n",
        "raise two ids\n",
        std::string(4096, 'r'),  // more than a request can hold
        "",
    };
    for (const std::string& garbage : bytes) {
        SCOPED_TRACE(testing::PrintToString(garbage.substr(0, 20)));
        const UnixClient client(path_);
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(garbage));
        client.finishSending();
        EXPECT_TRUE(waitUntilClosed(client)) << "the listener kept the connection";
    }
    EXPECT_TRUE(request("real"));
    expectArrivals({"real"});
}

TEST_F(FrontListenerTest, RequestSentInPiecesArrivesWhole) {
    listen();
    const UnixClient client(path_);
    ASSERT_TRUE(client.send("raise pie"));
    QTest::qWait(50);
    ASSERT_TRUE(client.send("ces\n"));
    expectArrivals({"pieces"});
}

TEST_F(FrontListenerTest, SilentClientHoldsUpNoRequestAndIsClosedInTime) {
    listen();
    const UnixClient silent(path_);
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(request("meanwhile"));
    expectArrivals({"meanwhile"});
    EXPECT_FALSE(silent.closedByPeer());
    EXPECT_TRUE(waitUntilClosed(silent)) << "a silent client is kept for ever";
}

TEST_F(FrontListenerTest, ConnectionsBeyondTheLimitAreClosedUnread) {
    listen();
    const std::vector<UnixClient> silent =
        connectSilently(static_cast<std::size_t>(FrontListener::kMaxOpenConnections) + 1);
    ASSERT_EQ(silent.size(), static_cast<std::size_t>(FrontListener::kMaxOpenConnections) + 1);
    EXPECT_TRUE(waitUntilClosed(silent.back()));
    EXPECT_FALSE(silent.front().closedByPeer());
    // A second start learns that its request was not read.
    EXPECT_EQ(request("crowded").error, ECONNRESET);
}

// Silent connections that fill every slot hold a second start off only briefly: each is closed
// once a second start would have given up on it.
TEST_F(FrontListenerTest, SilentConnectionsFillingEverySlotLetARequestThroughSoon) {
    listen();
    const std::vector<UnixClient> silent =
        connectSilently(static_cast<std::size_t>(FrontListener::kMaxOpenConnections));
    ASSERT_EQ(silent.size(), static_cast<std::size_t>(FrontListener::kMaxOpenConnections));
    QTest::qWait(50);  // every one accepted and holding its slot
    // Second starts, one every 50 ms, as an impatient user makes them.
    constexpr int kStarts = 20;
    for (int start = 0; start < kStarts && arrived_.empty(); ++start) {
        request("through");
        QTest::qWait(50);
    }
    EXPECT_EQ(arrived_, std::vector<std::string>{"through"})
        << "no request in a second got past the silent connections";
}

// Permissions keep other users away; the listener refuses them all the same when the socket is
// opened to them.
TEST_F(FrontListenerTest, RefusesAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    listen();
    ASSERT_EQ(::chmod(temp_.root().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0666), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool asNobody = ::setgroups(0, nullptr) == 0 &&
                              ::setresgid(65534, 65534, 65534) == 0 &&
                              ::setresuid(65534, 65534, 65534) == 0;
        if (asNobody) {
            requestFront(path_, "intruder");
        }
        ::_exit(asNobody ? 0 : 1);
    }
    int status = 0;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, kPatienceMs));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child is not the other user";

    EXPECT_TRUE(request("owner"));
    expectArrivals({"owner"});
}

}  // namespace
}  // namespace quil::app
