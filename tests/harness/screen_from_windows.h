// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/harness/geometry.h"
#include "tests/harness/x_session.h"
#include "tests/harness/xwd_image.h"

namespace quil::harness {

// A child of the root window as "xwininfo -root -children" lists it.
struct TopLevelWindow {
    std::string id;
    Rect area;  // on the screen
};

// The root window's children, from the bottom of the stack to the top.
std::vector<TopLevelWindow> parseTopLevelWindows(const std::string& xwininfoOutput);

// What the screen shows, put together from each window's own content, laid over one another in
// their stacking order on black: for an X server whose root window has no content (Xwayland).
// Windows that give no image (unmapped or input-only ones) are left out.
Image screenFromWindows(const XSession& x, int width, int height);

}  // namespace quil::harness
