#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "sway_session.h"
#include "tests/e2e/geometry.h"

namespace quil::wayland {

using e2e::Rect;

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

}  // namespace quil::wayland
