// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_failure.h"

#include <algorithm>
#include <vector>

#include "app/x_server_probe.h"
#include "runtime/report_text.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

// Turns the messages Qt logged while opening a display into one line for the user. reasonOf
// recognises three kinds of message by fixed English fragments and hands each to a function that
// words a reason, with the plugin or display name where it helps. displayFailureLine gathers the
// distinct reasons in the order logged, and falls back to the last message when there are none.
// tellsOfAFailedPlatform uses the same recognition to answer for one message.
constexpr std::string_view kMissingPlugin = "Could not find the Qt platform plugin \"";

std::string missingPluginReason(std::string_view message) {
    // Needs a message that contains the fragment, as reasonOf has checked: find would otherwise
    // give npos and the sum would wrap round. What is left starts with the plugin name, which ends
    // at the next quote.
    message.remove_prefix(message.find(kMissingPlugin) + kMissingPlugin.size());
    const std::string_view plugin = message.substr(0, message.find('"'));
    if (plugin.starts_with("wayland")) {
        return translations::translate(
            "DisplayFailure",
            "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)");
    }
    return translations::filledIn(
        translations::translate("DisplayFailure", "Qt has no platform plugin \"%1\""),
        runtime::reportText(plugin));
}

constexpr std::string_view kNoX11 = "could not connect to display";

// Qt names the display it tried, from -display or DISPLAY, at the end of its message.
std::string x11Reason(std::string_view message) {
    message.remove_prefix(message.find(kNoX11) + kNoX11.size());
    const auto start = message.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return translations::translate("DisplayFailure", "DISPLAY is not set");
    }
    const std::string_view display = message.substr(start);
    // A server that listens on this display and still gave no connection points to authorization;
    // otherwise there is no server to reach.
    if (localXServerListens(display)) {
        return translations::filledIn(
            translations::translate("DisplayFailure",
                                    "the X server at display %1 refused the connection: its "
                                    "authorization (XAUTHORITY) is missing, unreadable or wrong"),
            runtime::reportText(display));
    }
    return translations::filledIn(
        translations::translate("DisplayFailure", "no X server answers at display %1"),
        runtime::reportText(display));
}

std::string waylandReason(std::string_view waylandDisplay) {
    return translations::filledIn(
        translations::translate("DisplayFailure",
                                "no Wayland compositor answers at WAYLAND_DISPLAY=%1"),
        runtime::reportText(waylandDisplay.empty() ? "wayland-0" : waylandDisplay));
}

// The reason a message gives, or "" for a message that gives none.
std::string reasonOf(std::string_view message, std::string_view waylandDisplay) {
    if (message.find(kMissingPlugin) != std::string_view::npos) {
        return missingPluginReason(message);
    }
    if (message.find(kNoX11) != std::string_view::npos) {
        return x11Reason(message);
    }
    if (message.find("Failed to create wl_display") != std::string_view::npos) {
        return waylandReason(waylandDisplay);
    }
    return {};
}

constexpr std::string_view kUnloadablePlugin = "Could not load the Qt platform plugin \"";

std::string fallbackReason(std::span<const std::string> qtMessages) {
    // The general text about no plugin being initialized names no cause, so a fixed, translated
    // sentence replaces it.
    if (qtMessages.empty() ||
        qtMessages.back().find("no Qt platform plugin could be initialized") != std::string::npos) {
        return translations::translate("DisplayFailure", "no Qt platform plugin could open one");
    }
    return runtime::reportText(qtMessages.back());
}

}  // namespace

// Only whether a reason comes out matters here, so the Wayland display is left empty. A plugin
// that could not be loaded counts as a failed platform although reasonOf gives no reason for it.
bool tellsOfAFailedPlatform(std::string_view qtMessage) {
    return !reasonOf(qtMessage, {}).empty() ||
           qtMessage.find(kUnloadablePlugin) != std::string_view::npos;
}

std::string displayFailureLine(std::span<const std::string> qtMessages,
                               std::string_view waylandDisplay) {
    std::vector<std::string> reasons;
    for (const std::string& message : qtMessages) {
        std::string reason = reasonOf(message, waylandDisplay);
        // The same reason is listed once, however many messages give it.
        if (!reason.empty() && std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
            reasons.push_back(std::move(reason));
        }
    }
    std::string line = translations::translate("DisplayFailure",
                                               "sevrondale-quilnorth: cannot open the display: ");
    if (reasons.empty()) {
        return line + fallbackReason(qtMessages);
    }
    for (std::size_t at = 0; at < reasons.size(); ++at) {
        // Two reasons A and B become "A; B".
        line += (at == 0 ? "" : "; ") + reasons[at];
    }
    return line;
}

}  // namespace quil::app
