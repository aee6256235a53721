// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quil::harness {

// How the tests start one window manager on their display.
struct WindowManagerRecipe {
    std::string name;
    std::vector<std::string> argv;
    std::vector<std::string> environment;  // added to the X clients' environment
};

// How a Wayland compositor that brings an X server of its own (Xwayland) tells the tests about it.
struct XwaylandReport {
    std::filesystem::path file;        // DISPLAY, XAUTHORITY and WAYLAND_DISPLAY, one a line
    std::filesystem::path runtimeDir;  // the compositor's XDG_RUNTIME_DIR, with its Wayland socket
};

// The window manager that QUIL_E2E_WINDOW_MANAGER names (openbox when it is unset or empty):
// openbox, mutter, mutter-wayland, kwin, xfwm4, fluxbox, icewm or i3. Writes the configuration
// it needs to configDir; throws std::runtime_error for any other name.
WindowManagerRecipe chosenWindowManager(const std::filesystem::path& configDir);

// Where the window manager reports its own X server, nothing for one that runs on Xvfb. Makes
// the runtime directory.
std::optional<XwaylandReport> xwaylandReportOf(const WindowManagerRecipe& recipe,
                                               const std::filesystem::path& configDir);

}  // namespace quil::harness
