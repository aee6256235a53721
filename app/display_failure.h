// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quil::app {

// The one line that says why no display could be opened, from the messages Qt logged while it
// tried its platforms (the last one the fatal message) and WAYLAND_DISPLAY, empty when unset.
std::string displayFailureLine(std::span<const std::string> qtMessages,
                               std::string_view waylandDisplay);

// Whether a message Qt logs while it opens the display tells of a platform that could not be
// opened ("wayland;xcb" tries Wayland first): once another one has opened, it is no news.
bool tellsOfAFailedPlatform(std::string_view qtMessage);

}  // namespace quil::app
