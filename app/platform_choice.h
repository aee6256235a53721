// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quil::app {

// The environment values that choose the display platform; an unset variable is empty.
struct PlatformEnvironment {
    std::string_view qtPlatform;      // QT_QPA_PLATFORM
    std::string_view sessionType;     // XDG_SESSION_TYPE
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
    std::string_view x11Display;      // DISPLAY
};

PlatformEnvironment platformEnvironment();

// The platform list to ask Qt for, or none to leave the choice to Qt. arguments: the command line
// after the program name.
//
// The window places itself, is dragged by its own arithmetic and goes back where it was closed,
// none of which a Wayland client may do. So a Wayland session that also offers X11 (XWayland)
// gets X11, Wayland only as the fallback; one without X11 gets Wayland, where the drag is handed
// to the compositor. A platform chosen with QT_QPA_PLATFORM or -platform is left alone.
std::optional<std::string_view> platformToRequest(const PlatformEnvironment& environment,
                                                  std::span<const char* const> arguments);

}  // namespace quil::app
