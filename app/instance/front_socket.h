// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "app/instance/unique_fd.h"

// The Unix stream socket through which a second start reaches the running calculator. It lies
// beside the single-instance lock in the user's private runtime directory.
namespace quil::app {

// The socket's path in the runtime directory, "" when there is no runtime directory.
std::string frontSocketPath(std::string_view runtimeDirectory);

// A non-blocking listening socket at the path, readable and writable by its owner alone; an
// invalid one, with errno set, when it cannot listen there (ENAMETOOLONG: the path does not fit
// in a socket address). Only the holder of the single-instance lock may call it: the path is
// its own, so whatever lies there (a socket an ended instance left, a file, a directory, a link)
// is replaced, a link without following it.
UniqueFd listenAt(const std::string& path);

// The next waiting connection, non-blocking, or an invalid one when none waits. A connection from
// another user is closed at once and reported as `refused`.
UniqueFd acceptFromSameUser(int listeningFd, bool& refused);

// Whether the program at the other end of a connection runs as this user: the caller of a
// listener, or the listener of a caller (as it was when it began to listen).
bool peerIsSameUser(int fd);

// Whether a socket bound at the path listens, as a text in the form of /proc/net/unix gives it:
// a listener keeps its name there after its path has been removed.
bool listenerBoundIn(std::string_view procNetUnix, std::string_view path);

// Whether a socket bound at the path listens, from /proc/net/unix.
bool listenerBoundAt(const std::string& path);

// A non-blocking connection to the path, or an invalid one when nothing accepts there right now:
// a missing or stale socket, or a listener whose queue is full, is not waited for.
UniqueFd connectWithoutWaiting(const std::string& path);

}  // namespace quil::app
