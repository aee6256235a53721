// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_message.h"

#include <algorithm>

namespace quil::app {

namespace {

// Builds and reads the one-line front request. Both directions put the startup id through
// canTravel(), so a line that frontRequestLine() makes is one that parseFrontRequest() accepts.
constexpr std::string_view kVerb = "raise";

bool canTravel(std::string_view startupId) {
    return !startupId.empty() && startupId.size() <= kMaxStartupId &&
           std::all_of(startupId.begin(), startupId.end(),
                       [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace

std::string frontRequestLine(std::string_view startupId) {
    std::string line(kVerb);
    if (canTravel(startupId)) {
        line.append(" ").append(startupId);
    }
    return line.append("\n");
}

std::optional<std::string> parseFrontRequest(std::string_view line) {
    if (!line.starts_with(kVerb) || !line.ends_with('\n')) {
        return std::nullopt;
    }
    // For "raise abc\n" this takes 10 - 5 - 1 = 4 bytes, " abc". The verb holds no newline, so a
    // line past both checks has at least 6 bytes and the subtraction cannot wrap.
    std::string_view rest = line.substr(kVerb.size(), line.size() - kVerb.size() - 1);
    if (rest.empty()) {
        return std::string();
    }
    // "raisex\n" fails for want of the space, "raise \n" for its empty id.
    if (!rest.starts_with(' ') || !canTravel(rest.substr(1))) {
        return std::nullopt;
    }
    return std::string(rest.substr(1));
}

}  // namespace quil::app
