// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/startup_notification.h"

#include <algorithm>
#include <charconv>

namespace quil::desktop {

// Reads and builds the texts of startup notification without touching a connection. launcherTime()
// takes the time out of an id, startupRemoveMessage() wraps an id in a message, and
// clientMessagePieces() cuts a message into pieces of fixed size.
std::optional<std::uint32_t> launcherTime(std::string_view startupId) {
    constexpr std::string_view kMarker = "_TIME";
    // The last marker counts, as the text before it may contain another: "a_TIMEb_TIME42" gives
    // 42.
    const std::size_t at = startupId.rfind(kMarker);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const char* digits = startupId.data() + at + kMarker.size();
    std::uint32_t time = 0;
    const auto [end, error] =
        std::from_chars(digits, startupId.data() + startupId.size(), time, 10);
    // Characters after the digits are ignored, so "_TIME12x" gives 12, while 4294967296 is out of
    // range and gives nothing.
    if (error != std::errc{} || end == digits || time == 0) {
        return std::nullopt;
    }
    return time;
}

std::string startupRemoveMessage(std::string_view startupId) {
    std::string message = "remove: ID=\"";
    for (const char c : startupId) {
        if (c == '"' || c == '\\') {
            message += '\\';
        }
        message += c;
    }
    return message += '"';
}

std::vector<std::array<char, 20>> clientMessagePieces(std::string_view message) {
    std::string bytes(message);
    // The NUL counts towards the size: a 20-byte message makes 21 bytes and so two pieces, the
    // second all NULs.
    bytes += '\0';
    std::vector<std::array<char, 20>> pieces;
    for (std::size_t start = 0; start < bytes.size(); start += 20) {
        std::array<char, 20> piece{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                    std::min<std::size_t>(20, bytes.size() - start), piece.begin());
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace quil::desktop
