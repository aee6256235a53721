// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/vnc_pointer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/harness/unix_client.h"

namespace quil::harness {

namespace {

// Drives a pointer by speaking the RFB protocol, version 3.8, over a Unix socket. The constructor
// connects and runs the handshake, whose steps must keep the protocol's order, and closes the
// connection if one fails. After that, moveTo, press and release update the position and the
// button mask they share, and sendPointerEvent sends both together, since each event carries the
// pointer's whole state.
constexpr int kReplyTimeoutMs = 10000;
constexpr std::uint8_t kSecurityNone = 1;
constexpr std::uint8_t kPointerEvent = 5;
constexpr std::size_t kServerInitSize = 24;  // then the desktop's name

// The protocol sends numbers with the highest byte first: the bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Buttons count from 1, so button 1 is bit value 1 and button 3 is 4; the mask has room for
// buttons 1 to 8.
std::uint8_t buttonBit(int button) {
    return static_cast<std::uint8_t>(1u << (button - 1));
}

}  // namespace

VncPointer::VncPointer(const std::string& socketPath) : fd_(connectUnixStream(socketPath, true)) {
    if (fd_ >= 0 && !handshake()) {
        ::close(std::exchange(fd_, -1));
    }
}

VncPointer::~VncPointer() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The server's version, security type None and its result, then a shared session and the
// server's description of its framebuffer.
bool VncPointer::handshake() {
    std::array<char, 12> version{};
    constexpr std::string_view kVersion = "RFB 003.008\n";
    // Only the "RFB " prefix is checked; the answer names 3.8 whatever version the server offered.
    if (!receive(version.data(), version.size()) || std::string_view(version.data(), 4) != "RFB " ||
        !sendAll(kVersion.data(), kVersion.size())) {
        return false;
    }
    std::uint8_t typeCount = 0;
    // A count of zero is how the server refuses a connection, so there is no type to choose.
    if (!receive(&typeCount, 1) || typeCount == 0) {
        return false;
    }
    std::vector<std::uint8_t> types(typeCount);
    if (!receive(types.data(), types.size()) ||
        std::find(types.begin(), types.end(), kSecurityNone) == types.end() ||
        !sendAll(&kSecurityNone, 1)) {
        return false;
    }
    std::array<std::uint8_t, 4> result{};
    // The shared flag asks the server to leave its other clients connected.
    constexpr std::uint8_t kShared = 1;
    // In version 3.8 this result follows even security type None, and zero means success.
    if (!receive(result.data(), result.size()) || bigEndian32(result.data()) != 0 ||
        !sendAll(&kShared, 1)) {
        return false;
    }
    std::array<std::uint8_t, kServerInitSize> init{};
    if (!receive(init.data(), init.size())) {
        return false;
    }
    // The name's length is the last field of the fixed part: width and height take 4 bytes and the
    // pixel format 16, so it starts at byte 20. The name is read as well, to finish the server's
    // message.
    std::vector<char> name(bigEndian32(init.data() + 20));
    return receive(name.data(), name.size());
}

bool VncPointer::receive(void* buffer, std::size_t size) const {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    // A stream may deliver a message in pieces, so this loops until size bytes are in. The timeout
    // applies to each wait, not to the whole message.
    for (std::size_t got = 0; got < size;) {
        pollfd entry{fd_, POLLIN, 0};
        if (::poll(&entry, 1, kReplyTimeoutMs) <= 0) {
            return false;
        }
        const ssize_t n = ::recv(fd_, bytes + got, size - got, 0);
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool VncPointer::sendAll(const void* bytes, std::size_t size) const {
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    for (std::size_t sent = 0; sent < size;) {
        // send may take only part of the bytes, so the rest is offered again from where it
        // stopped.
        const ssize_t n = ::send(fd_, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void VncPointer::sendPointerEvent() {
    const auto x = static_cast<std::uint16_t>(at_.x);
    const auto y = static_cast<std::uint16_t>(at_.y);
    // Each coordinate goes out as two bytes, high one first: x 300 becomes 1 and 44.
    const std::array<std::uint8_t, 6> event{kPointerEvent,
                                            buttons_,
                                            static_cast<std::uint8_t>(x >> 8),
                                            static_cast<std::uint8_t>(x),
                                            static_cast<std::uint8_t>(y >> 8),
                                            static_cast<std::uint8_t>(y)};
    if (!sendAll(event.data(), event.size())) {
        ADD_FAILURE() << "the VNC server took no pointer event";
    }
}

void VncPointer::moveTo(Point screen) {
    at_ = screen;
    sendPointerEvent();
}

void VncPointer::press(int button) {
    // Buttons already held stay in the mask: with button 1 down, pressing button 3 gives 5, and
    // releasing button 1 then leaves 4.
    buttons_ = static_cast<std::uint8_t>(buttons_ | buttonBit(button));
    sendPointerEvent();
}

void VncPointer::release(int button) {
    buttons_ = static_cast<std::uint8_t>(buttons_ & ~buttonBit(button));
    sendPointerEvent();
}

void VncPointer::clickAt(Point screen) {
    // The move goes first as an event of its own, so the pointer is already at the point when the
    // button goes down.
    moveTo(screen);
    press(1);
    release(1);
}

}  // namespace quil::harness
