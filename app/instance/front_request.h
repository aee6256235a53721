// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>
#include <cerrno>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quil::app {

// How long a second start may spend handing its request over and waiting for it to be read.
inline constexpr std::chrono::milliseconds kFrontRequestTimeout{250};

// How a request to the running calculator went: true when it read the request, else the reason
// in error, an errno: ENOENT (no socket), ECONNREFUSED (nothing listens at it), ETIMEDOUT (it did
// not read in time: stopped or hung), EAGAIN or ECONNRESET (it has no room for another request),
// ENAMETOOLONG (the path does not fit in a socket address), EPERM (another user's program listens
// there and is told nothing) or another one.
struct FrontOutcome {
    int error = 0;
    explicit operator bool() const { return error == 0; }
    // Nobody listens at the socket yet, or its queue is full: a calculator may still be on its
    // way to it, or busy starting while other starts queue up.
    bool mayAnswerSoon() const {
        return error == ENOENT || error == ECONNREFUSED || error == EAGAIN;
    }
};

// Asks the calculator listening at the socket path to bring its window to the front, passing on
// the launcher's startup id, and waits until it has read the request: the running calculator
// closes the connection once it has. Never waits beyond the timeout for a calculator that does
// not read (an older version, a stopped or hung one).
FrontOutcome requestFront(const std::string& socketPath, std::string_view startupId,
                          std::chrono::milliseconds timeout = kFrontRequestTimeout);

// How long a second start waits for a running calculator that has its lock but no listener yet:
// one started a moment before is still on its way to its socket.
inline constexpr std::chrono::milliseconds kListenerWait{2000};

// For a start that found the lock taken, after a first request that went as `first`: asks again
// while nobody listens or its queue is full, up to kListenerWait, and where the calculator was not
// reached after all, says so in one line on stderr, with the reason. `lockHolder` gives the
// process that holds the lock, if it can tell: one that never listened is named.
void requestFrontOfRunning(const std::string& socketPath, std::string_view startupId,
                           FrontOutcome first,
                           const std::function<std::optional<pid_t>()>& lockHolder);

// The reason of a failed request for a person, in the user's language.
std::string frontFailureReason(const FrontOutcome& outcome);

// The id the launcher gave this start for its startup feedback: DESKTOP_STARTUP_ID, or the
// Wayland activation token XDG_ACTIVATION_TOKEN when there is none; "" when neither is set.
std::string_view launcherStartupId();

}  // namespace quil::app
