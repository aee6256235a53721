// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/unix_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

namespace quil::harness {

// Connects to Unix stream sockets for tests and wraps one connection in UnixClient, which owns its
// descriptor and holds -1 for none. UnixClient connects without blocking, so a connection that
// cannot be made at once counts as failed.
int connectUnixStream(const std::string& path, bool blocking) {
    sockaddr_un address{};
    // The path needs room for its closing zero, which the copy below includes: with Linux's 108
    // bytes, 107 characters fit.
    if (path.size() >= sizeof address.sun_path) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (fd >= 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(std::exchange(fd, -1));
    }
    return fd;
}

UnixClient::UnixClient(const std::string& path) : fd_(connectUnixStream(path, false)) {}

UnixClient::UnixClient(UnixClient&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UnixClient& UnixClient::operator=(UnixClient&& other) noexcept {
    // The old descriptor moves into other, whose destructor closes it.
    std::swap(fd_, other.fd_);
    return *this;
}

UnixClient::~UnixClient() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool UnixClient::send(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the test.
    // A partial send also gives false.
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

void UnixClient::finishSending() const {
    ::shutdown(fd_, SHUT_WR);
}

bool UnixClient::closedByPeer() const {
    pollfd entry{fd_, POLLIN, 0};
    if (::poll(&entry, 1, 0) <= 0) {
        return false;
    }
    std::array<char, 16> buffer{};
    // Waiting data means the connection still counts as open, and up to 16 bytes of it are
    // consumed by the question; an end of stream or an error means closed.
    return ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT) <= 0;
}

}  // namespace quil::harness
