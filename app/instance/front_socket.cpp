// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace quil::app {

namespace {

// Opens both ends of the Unix stream socket between two starts and checks which user is at the
// other end. listenAt() and connectWithoutWaiting() build on the same address and socket helpers,
// so both ends have the same path limit and get non-blocking descriptors that are closed on exec.
// Both report failure as an invalid descriptor with the reason in errno, which the caller has to
// read before another call changes it.
constexpr int kBacklog = 8;

std::optional<sockaddr_un> socketAddress(const std::string& path) {
    sockaddr_un address{};
    // The terminating null needs a byte too: with the 108 bytes Linux has here, a path of 107 fits
    // and one of 108 does not. An empty path is refused because Linux does not take an empty name
    // as a file's path.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

UniqueFd streamSocket() {
    return UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// Clears the path for a new socket, removing whatever lies there: a link itself, never its
// target. False, with errno set, when something stays.
bool clearPath(const std::string& path) {
    // lstat looks at a link itself, so a link whose target is missing is still found and removed.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISDIR(status.st_mode)) {
        // Something that vanished since the lstat leaves the path just as clear.
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    errno = error.value();
    return !error;
}

}  // namespace

bool listenerBoundIn(std::string_view procNetUnix, std::string_view path) {
    // "Num: RefCount Protocol Flags Type St Inode Path", Flags 00010000 for a listener.
    constexpr std::string_view kListening = "00010000";
    constexpr std::size_t kFieldsBeforePath = 7;
    while (!path.empty() && !procNetUnix.empty()) {
        // Without a further newline find() gives npos, which min() turns into the whole rest, so a
        // last line with no newline is read too.
        const std::size_t end = std::min(procNetUnix.find('\n'), procNetUnix.size());
        std::string_view line = procNetUnix.substr(0, end);
        procNetUnix.remove_prefix(std::min(end + 1, procNetUnix.size()));
        std::string_view flags;
        // Removes the seven fields and the spaces after them, so that the path is left whole, even
        // with spaces in it: "ff: 2 0 00010000 0001 01 5678 /run/a b" gives the flags "00010000"
        // at field 3 and leaves "/run/a b".
        for (std::size_t field = 0; field < kFieldsBeforePath && !line.empty(); ++field) {
            const std::size_t space = std::min(line.find(' '), line.size());
            if (field == 3) {
                flags = line.substr(0, space);
            }
            line.remove_prefix(std::min(line.find_first_not_of(' ', space), line.size()));
        }
        if (flags == kListening && line == path) {
            return true;
        }
    }
    return false;
}

bool listenerBoundAt(const std::string& path) {
    // If the file cannot be opened the text is empty, and the answer is that nothing listens.
    std::ifstream in("/proc/net/unix");
    const std::string sockets{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return listenerBoundIn(sockets, path);
}

bool peerIsSameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // Credentials that cannot be read count as another user's.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

std::string frontSocketPath(std::string_view runtimeDirectory) {
    if (runtimeDirectory.empty()) {
        return {};
    }
    return std::string(runtimeDirectory) + "/sevrondale-quilnorth.socket";
}

UniqueFd listenAt(const std::string& path) {
    const auto address = socketAddress(path);
    // The address comes first, so a path that is too long is turned down before clearPath()
    // removes anything.
    if (!address || !clearPath(path)) {
        return {};
    }
    UniqueFd fd = streamSocket();
    if (!fd.valid()) {
        return {};
    }
    // The socket is born with mode 0600; no other user may connect even for a moment.
    const mode_t previous = ::umask(0177);
    // bind() creates the file with 0777 & ~0177 = 0600. The mask belongs to the whole process, so
    // it is put back straight after.
    const int bound =
        ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    ::umask(previous);
    if (bound != 0 || ::listen(fd.get(), kBacklog) != 0) {
        // Closing the descriptor may change errno, and the caller needs the one from bind or
        // listen.
        const int error = errno;
        fd.reset();
        errno = error;
    }
    return fd;
}

UniqueFd acceptFromSameUser(int listeningFd, bool& refused) {
    refused = false;
    UniqueFd fd(::accept4(listeningFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (fd.valid() && !peerIsSameUser(fd.get())) {
        // `refused` tells this from an empty queue, so acceptWaiting() goes on to the next
        // connection instead of stopping.
        refused = true;
        return {};
    }
    return fd;
}

UniqueFd connectWithoutWaiting(const std::string& path) {
    const auto address = socketAddress(path);
    if (!address) {
        return {};
    }
    UniqueFd fd = streamSocket();
    // A Unix stream connect does not stay in progress: it succeeds at once or fails, with EAGAIN
    // when the queue is full.
    if (!fd.valid() ||
        ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        return {};
    }
    return fd;
}

}  // namespace quil::app
