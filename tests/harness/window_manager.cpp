// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/window_manager.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace quil::harness {

namespace {

constexpr const char* kOpenboxRc = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
</openbox_config>
)";

// No bar, so no i3bar and no i3status; the pointer moves without taking the focus along. Other
// programs' windows float too, so that they can lie over the calculator, which floats.
constexpr const char* kI3Config = R"(# i3 config file (v4)
font pango:monospace 8
focus_follows_mouse no
for_window [class=".*"] floating enable
)";

// Runs as mutter's session command once Xwayland is up: reports the session's variables, then
// stays until the X server goes, since mutter ends with its command.
constexpr const char* kXwaylandReport =
    R"(printf '%s\n' "$DISPLAY" "$XAUTHORITY" "$WAYLAND_DISPLAY" > "$1.new" && mv "$1.new" "$1" &&
exec xprop -root -spy WM_NAME > /dev/null)";

XwaylandReport xwaylandReportIn(const std::filesystem::path& configDir) {
    return {configDir / "xwayland-session", configDir / "wayland-runtime"};
}

std::string written(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file) << text;
    return file.string();
}

WindowManagerRecipe recipeFor(std::string_view name, const std::filesystem::path& configDir) {
    if (name == "openbox") {
        return {"openbox",
                {"openbox", "--sm-disable", "--config-file",
                 written(configDir / "openbox-rc.xml", kOpenboxRc)},
                {}};
    }
    if (name == "mutter") {
        // Settings from the schema defaults, none from a dconf service.
        return {"mutter",
                {"mutter", "--x11", "--replace", "--sm-disable"},
                {"GSETTINGS_BACKEND=memory"}};
    }
    if (name == "mutter-wayland") {
        // GNOME's session: mutter as the Wayland compositor, X11 programs on its Xwayland.
        return {"mutter-wayland",
                {"mutter", "--wayland", "--headless", "--virtual-monitor", "1024x768", "--", "sh",
                 "-c", kXwaylandReport, "sh", xwaylandReportIn(configDir).file.string()},
                {"GSETTINGS_BACKEND=memory"}};
    }
    if (name == "kwin") {
        return {"kwin", {"kwin_x11", "--replace"}, {"KDE_DEBUG=1"}};
    }
    if (name == "xfwm4") {
        return {"xfwm4", {"xfwm4", "--replace", "--compositor=off", "--sm-client-disable"}, {}};
    }
    if (name == "fluxbox") {
        return {"fluxbox", {"fluxbox"}, {}};
    }
    if (name == "icewm") {
        return {"icewm", {"icewm", "--replace"}, {}};
    }
    if (name == "i3") {
        return {"i3", {"i3", "-c", written(configDir / "i3-config", kI3Config)}, {}};
    }
    throw std::runtime_error("unknown window manager \"" + std::string(name) +
                             "\" in QUIL_E2E_WINDOW_MANAGER");
}

}  // namespace

WindowManagerRecipe chosenWindowManager(const std::filesystem::path& configDir) {
    const char* chosen = std::getenv("QUIL_E2E_WINDOW_MANAGER");
    return recipeFor(chosen != nullptr && *chosen != '\0' ? chosen : "openbox", configDir);
}

std::optional<XwaylandReport> xwaylandReportOf(const WindowManagerRecipe& recipe,
                                               const std::filesystem::path& configDir) {
    if (recipe.name != "mutter-wayland") {
        return std::nullopt;
    }
    const XwaylandReport report = xwaylandReportIn(configDir);
    std::filesystem::create_directory(report.runtimeDir);
    std::filesystem::permissions(report.runtimeDir, std::filesystem::perms::owner_all);
    return report;
}

}  // namespace quil::harness
