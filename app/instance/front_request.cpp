// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_request.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/instance/front_message.h"
#include "app/instance/front_socket.h"
#include "runtime/report_text.h"
#include "runtime/system_reason.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the events on the descriptor until the deadline; false when they did not come.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // Rounded up, so that 0.4 ms left becomes a wait of 1 ms; cut to 0 it would end the wait
        // before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // An error or a hang-up on the descriptor ends the wait as well, so true promises no more
        // than that the next send or recv has something to tell.
        if (ready > 0) {
            return true;
        }
        // A signal or a poll that ran out goes round again with the time left counted anew, so
        // repeated signals cannot stretch the wait past the deadline.
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

// Gives 0 once the kernel has taken every byte, else an errno. It sends first and waits only when
// nothing could be sent, so the deadline counts only from then on; a partial send just shortens
// the view.
int sendAll(int fd, std::string_view unsent, Clock::time_point deadline) {
    while (!unsent.empty()) {
        // MSG_NOSIGNAL makes a peer that has closed an EPIPE here, where SIGPIPE would by default
        // end the process.
        const ssize_t sent = ::send(fd, unsent.data(), unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            unsent.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            // A peer that closed before the line was sent is the same case as a reset in
            // awaitAnswer(), so both reach frontFailureReason() as ECONNRESET.
            return errno == EPIPE ? ECONNRESET : errno;
        }
        if (!waitFor(fd, POLLOUT, deadline)) {
            return ETIMEDOUT;
        }
    }
    return 0;
}

// The running calculator closes the connection once it has read the request: an end of file
// says it did, a reset that it closed the connection unread.
int awaitAnswer(int fd, Clock::time_point deadline) {
    for (;;) {
        if (!waitFor(fd, POLLIN, deadline)) {
            return ETIMEDOUT;
        }
        // A byte that the peer sends is read and dropped: only the end of file counts as the
        // answer, and the deadline still bounds the loop.
        char byte = 0;
        const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        if (got == 0) {
            return 0;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            return errno;
        }
    }
}

// A variable that is unset and one that is set but empty both give an empty view. The view points
// into the environment, so it must not be kept across a change to that variable.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// No socket listens at the path, not even one whose path was removed: the lock's holder is held
// up before its socket, or is no calculator at all.
std::string reasonWithHolder(const std::string& socketPath, const FrontOutcome& outcome,
                             const std::function<std::optional<pid_t>()>& lockHolder) {
    const bool neverListened =
        (outcome.error == ENOENT || outcome.error == ECONNREFUSED) && !listenerBoundAt(socketPath);
    // The holder is looked up only when nobody listens; if it cannot be told, the plain reason for
    // the errno is given instead.
    const std::optional<pid_t> holder = neverListened ? lockHolder() : std::nullopt;
    if (!holder) {
        return frontFailureReason(outcome);
    }
    return translations::filledIn(
        translations::translate("FrontRequest",
                                "process %1 holds the lock but has not opened the socket"),
        std::to_string(*holder));
}

}  // namespace

FrontOutcome requestFront(const std::string& socketPath, std::string_view startupId,
                          std::chrono::milliseconds timeout) {
    // One deadline covers both the sending and the wait for the answer: with 250 ms, a send that
    // took 100 ms leaves 150 ms for the answer.
    const auto deadline = Clock::now() + timeout;
    const UniqueFd fd = connectWithoutWaiting(socketPath);
    if (!fd.valid()) {
        // mayAnswerSoon() and frontFailureReason() test for EAGAIN alone, so the other name for a
        // full queue is turned into it.
        return {errno == EWOULDBLOCK ? EAGAIN : errno};
    }
    // The startup id goes to no other user's program.
    if (!peerIsSameUser(fd.get())) {
        return {EPERM};
    }
    if (const int error = sendAll(fd.get(), frontRequestLine(startupId), deadline)) {
        return {error};
    }
    return {awaitAnswer(fd.get(), deadline)};
}

void requestFrontOfRunning(const std::string& socketPath, std::string_view startupId,
                           FrontOutcome first,
                           const std::function<std::optional<pid_t>()>& lockHolder) {
    using namespace std::chrono_literals;
    // This limits when another try may begin, not when it ends: one begun just before 2000 ms
    // still sleeps 25 ms and may then use its own 250 ms, about 2275 ms in all.
    const auto giveUp = Clock::now() + kListenerWait;
    FrontOutcome outcome = first;
    // Other errors, such as a timeout or another user's listener, end the loop at once. If `first`
    // is one of them, or a success, no second request is sent.
    while (outcome.mayAnswerSoon() && Clock::now() < giveUp) {
        std::this_thread::sleep_for(25ms);
        outcome = requestFront(socketPath, startupId);
    }
    if (outcome) {
        return;
    }
    const std::string line =
        translations::translate("FrontRequest",
                                "sevrondale-quilnorth: could not ask the running calculator to "
                                "come to the front: ") +
        runtime::reportText(socketPath) + ": " + reasonWithHolder(socketPath, outcome, lockHolder) +
        "\n";
    std::fputs(line.c_str(), stderr);
}

std::string frontFailureReason(const FrontOutcome& outcome) {
    switch (outcome.error) {
        case ENOENT:
            return translations::translate("FrontRequest", "the socket is gone");
        case ECONNREFUSED:
            return translations::translate("FrontRequest", "nothing listens at the socket");
        case ETIMEDOUT:
            return translations::translate("FrontRequest", "it does not answer");
        // EAGAIN comes from a connect that found the listener's queue full, ECONNRESET from a
        // connection that was closed before its request was read.
        case EAGAIN:
        case ECONNRESET:
            return translations::translate("FrontRequest", "it has no room for another request");
        case ENAMETOOLONG:
            return translations::translate("FrontRequest",
                                           "the path is too long for a socket address");
        case EPERM:
            return translations::translate("FrontRequest",
                                           "another user's program listens at the socket");
        default:
            return runtime::systemReason(outcome.error);
    }
}

// An empty DESKTOP_STARTUP_ID counts as unset and lets the activation token through. The result is
// a view into the environment: copy it before either variable is changed or removed.
std::string_view launcherStartupId() {
    const std::string_view startupId = variable("DESKTOP_STARTUP_ID");
    return startupId.empty() ? variable("XDG_ACTIVATION_TOKEN") : startupId;
}

}  // namespace quil::app
