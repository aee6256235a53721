// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/harness/geometry.h"
#include "tests/harness/sway_session.h"

namespace quil::harness {

// A window in sway's tree ("swaymsg -t get_tree").
struct SwayView {
    Rect rect;           // on the screen, sway's border and title included
    std::string border;  // "csd" when the client draws its own frame and sway none
    std::string type;    // "floating_con" for a floating window
    std::string appId;
    bool focused = false;
};

// The windows of the process, in the order of the tree.
std::vector<SwayView> viewsOf(const SwaySession& session, pid_t pid);

}  // namespace quil::harness
