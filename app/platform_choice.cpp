// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform_choice.h"

#include <cstdlib>

namespace quil::app {

namespace {

// Gathers four environment variables and settles, together with the command line, which platform
// to request from Qt. platformToRequest asks in order of precedence, and the first match decides:
// a set QT_QPA_PLATFORM, then a platform argument, then the kind of session. The views in
// PlatformEnvironment point into getenv's storage, so they must be read before those variables are
// changed.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

bool isWaylandSession(const PlatformEnvironment& environment) {
    return !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
}

}  // namespace

PlatformEnvironment platformEnvironment() {
    return {variable("QT_QPA_PLATFORM"), variable("XDG_SESSION_TYPE"), variable("WAYLAND_DISPLAY"),
            variable("DISPLAY")};
}

std::optional<std::string_view> platformToRequest(const PlatformEnvironment& environment,
                                                  std::span<const char* const> arguments) {
    if (!environment.qtPlatform.empty()) {
        return std::nullopt;
    }
    constexpr std::string_view kJoined = "-platform=";
    for (std::string_view argument : arguments) {
        // "--platform=xcb" loses one dash, so both spellings meet the same tests.
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument == "-platform") {
            return std::nullopt;
        }
        // Qt reads only "-platform NAME"; the joined spelling is the user's choice all the same.
        if (argument.starts_with(kJoined) && argument.size() > kJoined.size()) {
            // "-platform=xcb" gives "xcb", a view into the argument's own characters.
            return argument.substr(kJoined.size());
        }
    }
    if (!isWaylandSession(environment)) {
        return std::nullopt;
    }
    return environment.x11Display.empty() ? "wayland" : "xcb;wayland";
}

}  // namespace quil::app
