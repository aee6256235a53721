/*
 * Runs a FrontListener on a socket in a temporary tree and sends to it, through requestFront as a
 * proper sender and through UnixClient for silence, fragments and garbage. Each id the listener
 * signals is appended to arrived_, which the tests compare as a whole, so an id that should have
 * been refused shows up as a surplus. Waiting goes through QTest, which keeps the event loop
 * running meanwhile.
 */
#include "app/instance/front_listener.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/instance/front_request.h"
#include "app/instance/front_socket.h"
#include "tests/support/temp_tree.h"
#include "tests/support/unix_client.h"

namespace quil::app {
namespace {

using support::UnixClient;

// An upper bound, since a wait ends as soon as its condition holds. It must exceed the time the
// listener gives a silent client, or the test of that fails.
constexpr int kPatienceMs = 10000;

class FrontListenerTest : public testing::Test {
  protected:
    void SetUp() override { path_ = (temp_.root() / "front.socket").string(); }

    // Listens at the path, collecting the startup ids of the requests that arrive.
    FrontListener& listen() {
        // The new listener is built before the assignment destroys the old one, so a test that
        // listens twice resets listener_ first.
        listener_ = std::make_unique<FrontListener>(path_);
        QObject::connect(listener_.get(), &FrontListener::frontRequested,
                         [this](const QByteArray& id) { arrived_.push_back(id.toStdString()); });
        return *listener_;
    }

    // Waits until as many requests have arrived as expected, then compares them.
    void expectArrivals(const std::vector<std::string>& expected) {
        // The result can be dropped: after a timeout the comparison fails and prints both lists.
        static_cast<void>(
            QTest::qWaitFor([&] { return arrived_.size() >= expected.size(); }, kPatienceMs));
        EXPECT_EQ(arrived_, expected);
    }

    static bool waitUntilClosed(const UnixClient& client) {
        return QTest::qWaitFor([&] { return client.closedByPeer(); }, kPatienceMs);
    }

    // Declared first and so destroyed last: the folder outlives the listener whose socket lies in
    // it.
    support::TempTree temp_;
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

    EXPECT_TRUE(requestFront(path_, "menu-7_TIME99"));
    // An empty id is still a request and arrives as an empty string.
    EXPECT_TRUE(requestFront(path_, ""));
    expectArrivals({"menu-7_TIME99", ""});

    listener_.reset();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path_)));
}

TEST_F(FrontListenerTest, TakesOverAStaleSocketButNoOtherFile) {
    {
        // Leaves a socket file at the path with nobody listening once the scope ends.
        const UniqueFd stale = listenAt(path_);
        ASSERT_TRUE(stale.valid());
    }
    ASSERT_TRUE(listen().listening()) << "a socket left behind blocks the listener";
    EXPECT_TRUE(requestFront(path_, "after-crash"));
    expectArrivals({"after-crash"});
    listener_.reset();

    // Relies on the reset having removed the socket, which could not be opened as a file. The
    // temporary stream closes at the end of the statement, so the text is written before listen()
    // runs.
    std::ofstream(path_) << "kept";
    EXPECT_FALSE(listen().listening());
    listener_.reset();
    std::ifstream kept(path_);
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "kept") << "a file that is not a socket was replaced";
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
        // Ends the input, so that "raise" without its newline is seen to be incomplete rather than
        // still on its way.
        client.finishSending();
        EXPECT_TRUE(waitUntilClosed(client)) << "the listener kept the connection";
    }
    EXPECT_TRUE(requestFront(path_, "real"));
    expectArrivals({"real"});
}

TEST_F(FrontListenerTest, RequestSentInPiecesArrivesWhole) {
    listen();
    const UnixClient client(path_);
    ASSERT_TRUE(client.send("raise pie"));
    // Gives the listener a chance to read the first piece by itself; sent back to back, both could
    // arrive in one read.
    QTest::qWait(50);
    ASSERT_TRUE(client.send("ces\n"));
    expectArrivals({"pieces"});
}

TEST_F(FrontListenerTest, SilentClientHoldsUpNoRequestAndIsClosedInTime) {
    listen();
    const UnixClient silent(path_);
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(requestFront(path_, "meanwhile"));
    expectArrivals({"meanwhile"});
    // Still open here, so the other request was served beside this client and not after its time
    // ran out.
    EXPECT_FALSE(silent.closedByPeer());
    EXPECT_TRUE(waitUntilClosed(silent)) << "a silent client is kept for ever";
}

TEST_F(FrontListenerTest, ConnectionsBeyondTheLimitAreClosedUnread) {
    listen();
    std::vector<UnixClient> silent;
    // With a limit of N this makes N + 1 connections, the last being the one too many.
    for (qsizetype i = 0; i <= FrontListener::kMaxOpenConnections; ++i) {
        // The listener's queue is short: let it accept while the test connects.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            UnixClient client(path_);
            if (!client.connected()) {
                return false;
            }
            silent.push_back(std::move(client));
            return true;
        }));
    }
    EXPECT_TRUE(waitUntilClosed(silent.back()));
    // The oldest is still open, so the last was closed for the limit; running out of time would
    // have hit the oldest first.
    EXPECT_FALSE(silent.front().closedByPeer());
}

// Permissions keep other users away; the listener refuses them all the same when the socket is
// opened to them.
TEST_F(FrontListenerTest, RefusesAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    listen();
    // The other user must be able to pass through the folder and write to the socket, or the
    // connection would fail before the listener could refuse it.
    ASSERT_EQ(::chmod(temp_.root().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0666), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The user id goes last, because without root the process could no longer change its
        // groups.
        const bool asNobody = ::setgroups(0, nullptr) == 0 &&
                              ::setresgid(65534, 65534, 65534) == 0 &&
                              ::setresuid(65534, 65534, 65534) == 0;
        ::_exit(asNobody && requestFront(path_, "intruder") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user could not send";

    // Had the intruder's earlier request been accepted, its id would stand in the list beside this
    // one.
    EXPECT_TRUE(requestFront(path_, "owner"));
    expectArrivals({"owner"});
}

}  // namespace
}  // namespace quil::app
