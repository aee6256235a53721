// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/x_server_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace quil::app {

namespace {

// Tells whether something accepts connections on the local socket of an X display by connecting to
// it and closing at once, without speaking the X protocol. The display string is cut down to its
// number, which gives the path /tmp/.X11-unix/X<N>; that name is tried first in Linux's abstract
// namespace, then as a file. A display with a host other than "unix", or without a plain number,
// gets false before a socket is opened.
bool connects(const std::string& name, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte, which the zeroed address already holds, so the
    // name is copied in one byte further on.
    const std::size_t offset = abstract ? 1 : 0;
    if (name.size() + offset >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path + offset, name.data(), name.size());
    // An abstract name has no terminator and ends where the length says, while a file path counts
    // its closing zero. For /tmp/.X11-unix/X0, 17 characters, both forms come to 18 bytes after
    // the start of sun_path.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             name.size() + (abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return connected;
}

}  // namespace

bool localXServerListens(std::string_view display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view host = display.substr(0, colon);
    if (!host.empty() && host != "unix") {
        return false;
    }
    std::string_view number = display.substr(colon + 1);
    // Drops the screen: ":1.0" leaves "1", and with no dot find gives npos and the whole text
    // stays.
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::string(number);
    return connects(socket, true) || connects(socket, false);
}

}  // namespace quil::app
