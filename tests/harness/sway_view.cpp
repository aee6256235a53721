// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/sway_view.h"

#include <sstream>

namespace quil::harness {

namespace {

// One line a window: "x y width height border type focused app_id".
constexpr const char* kViewLines = R"jq(.. | objects | select(.pid? == $pid) |
"\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.border) \(.type) \(.focused) \(.app_id)")jq";

}  // namespace

std::vector<SwayView> viewsOf(const SwaySession& session, pid_t pid) {
    // jq walks the whole tree and prints a line for each object with this pid; --argjson passes
    // the pid as a number, as a string would never equal it. The pid and the filter reach sh as $1
    // and $2, so the shell does not parse them, and the extra "sh" fills $0.
    const std::string output =
        session
            .run({"sh", "-c", "swaymsg -r -t get_tree | jq -r --argjson pid \"$1\" \"$2\"", "sh",
                  std::to_string(pid), kViewLines})
            .output;
    std::vector<SwayView> views;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        SwayView view;
        std::string focused;
        if (fields >> view.rect.x >> view.rect.y >> view.rect.width >> view.rect.height >>
            view.border >> view.type >> focused >> view.appId) {
            // The word is compared as text because reading a bool from a stream expects 0 or 1 by
            // default.
            view.focused = focused == "true";
            views.push_back(view);
        }
    }
    return views;
}

}  // namespace quil::harness
