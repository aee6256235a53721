// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace quil::app {

// Whether an X server on this machine takes connections at the display (":N", ":N.S", "unix:N"):
// a server that takes the connection and then refuses the client turned its authorization down.
// False for a display on another host, which is not tried.
bool localXServerListens(std::string_view display);

}  // namespace quil::app
