// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one request a second start sends to the running calculator over its socket: a single line,
// "raise\n", or "raise <startup-id>\n" with the launcher's startup id. The id is 1 to kMaxStartupId
// bytes of printable ASCII without spaces; the receiver treats anything else as noise.
namespace quil::app {

inline constexpr std::size_t kMaxStartupId = 200;
// The longest line that can be a request, newline included.
inline constexpr std::size_t kMaxFrontRequest = sizeof("raise ") - 1 + kMaxStartupId + 1;

// The request line; an id that could not travel is left out, so the window still comes up.
std::string frontRequestLine(std::string_view startupId);

// The startup id ("" for none) of a whole request line, nothing when the bytes are not one.
std::optional<std::string> parseFrontRequest(std::string_view line);

}  // namespace quil::app
