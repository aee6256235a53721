// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/session_tools.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "tests/harness/needed_tools.h"

namespace quil::harness {

namespace {

// Lists the programs the tests need, each with its package, and lets missingTool judge the lists.
// For the session, the fixed tools are joined by those of the window manager chosen in the
// environment; the accessibility list is separate and does not repeat the session's tools.
std::vector<NeededTool> windowManagerTools(const std::string& manager) {
    const std::map<std::string, std::vector<NeededTool>> tools = {
        {"openbox", {{"openbox", "openbox"}}},
        {"mutter", {{"mutter", "mutter"}}},
        {"mutter-wayland", {{"mutter", "mutter"}, {"Xwayland", "xwayland"}}},
        {"kwin", {{"kwin_x11", "kwin-x11"}}},
        {"xfwm4", {{"xfwm4", "xfwm4"}}},
        {"fluxbox", {{"fluxbox", "fluxbox"}}},
        {"icewm", {{"icewm", "icewm"}}},
        {"i3", {{"i3", "i3-wm"}}},
    };
    const auto found = tools.find(manager);
    // A name that is not in the table adds no tools, so the check then covers the fixed list
    // alone.
    return found != tools.end() ? found->second : std::vector<NeededTool>{};
}

}  // namespace

std::string missingSessionTool() {
    std::vector<NeededTool> tools = {
        {"Xvfb", "xvfb"},
        {"xauth", "xauth"},
        {"dbus-daemon", "dbus-daemon"},
        {"xdotool", "xdotool"},
        {"xprop", "x11-utils"},
        {"xwininfo", "x11-utils"},
        {"xkill", "x11-utils"},
        {"xwd", "x11-apps"},
        {"xlogo", "x11-apps"},
        {"xhost", "x11-xserver-utils"},
        {"wmctrl", "wmctrl"},
        {"strace", "strace"},
        {"setpriv", "util-linux"},
    };
    const char* manager = std::getenv("QUIL_E2E_WINDOW_MANAGER");
    // An empty variable counts as an unset one; both choose openbox.
    const std::string name = manager != nullptr && *manager != '\0' ? manager : "openbox";
    const std::vector<NeededTool> managerTools = windowManagerTools(name);
    // The manager's tools go last, so a missing X tool is named before a missing window manager.
    tools.insert(tools.end(), managerTools.begin(), managerTools.end());
    return missingTool(tools);
}

std::string missingAccessibilityTool() {
    // Two entries are not commands on PATH in the usual sense: the launcher lives in libexec, and
    // the last is a Python package's own file, whose presence shows that the package is installed.
    return missingTool({
        {"/usr/libexec/at-spi-bus-launcher", "at-spi2-core"},
        {"gdbus", "libglib2.0-bin"},
        {"/usr/bin/python3", "python3"},
        {"/usr/lib/python3/dist-packages/pyatspi/__init__.py", "python3-pyatspi"},
    });
}

}  // namespace quil::harness
