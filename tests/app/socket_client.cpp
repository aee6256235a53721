/*
 * Plays the client's side of the front socket step by step, so that a test can send any bytes,
 * keep its sending side open and see whether the peer hung up.
 */
#include "socket_client.h"

#include <poll.h>
#include <sys/socket.h>

#include <array>

#include "app/front_socket.h"

namespace quil::app::test {

UniqueFd sendRaw(const std::string& path, std::string_view bytes, bool finished) {
    UniqueFd fd = connectWithoutWaiting(path);
    if (!fd.valid()) {
        return fd;
    }
    // A partial send counts as a failure too; MSG_NOSIGNAL turns a closed peer into an error
    // instead of SIGPIPE.
    if (!bytes.empty() && ::send(fd.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
                              static_cast<ssize_t>(bytes.size())) {
        return {};
    }
    if (finished) {
        ::shutdown(fd.get(), SHUT_WR);
    }
    return fd;
}

bool closedByPeer(int fd) {
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, 0) <= 0) {
        return false;
    }
    std::array<char, 16> buffer{};
    // 0 is end of file and -1 an error such as a reset; waiting data is consumed and counts as
    // still open.
    return ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT) <= 0;
}

}  // namespace quil::app::test
