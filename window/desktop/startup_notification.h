// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces of X11 startup notification that a running window needs when a launcher starts the
// program again: the launcher's timestamp in the startup id, and the message that ends the
// launcher's busy feedback.
namespace quil::desktop {

// The timestamp in a startup id: the digits after its last "_TIME", nothing when it has none, or
// when they are 0 or do not fit an X timestamp.
std::optional<std::uint32_t> launcherTime(std::string_view startupId);

// The startup message that ends the feedback of the launch with the id.
std::string startupRemoveMessage(std::string_view startupId);

// A startup message cut into the 20-byte pieces that X client messages carry, its closing NUL
// included and the last piece padded with NULs.
std::vector<std::array<char, 20>> clientMessagePieces(std::string_view message);

}  // namespace quil::desktop
