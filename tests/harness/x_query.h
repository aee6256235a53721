// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/harness/geometry.h"
#include "tests/harness/x_session.h"

namespace quil::harness {

// What xwininfo tells about one window.
struct WindowInfo {
    Point absolute;  // upper-left corner of the window's inside on the screen
    Point relative;  // to its parent
    int width = 0;
    int height = 0;
    bool overrideRedirect = false;
    bool viewable = false;
};

std::optional<WindowInfo> parseWindowInfo(const std::string& xwininfoOutput);
std::optional<WindowInfo> windowInfo(const XSession& x, const std::string& window);

// The ids of the viewable windows that "xdotool search" finds with the given criteria.
std::vector<std::string> visibleWindows(const XSession& x,
                                        const std::vector<std::string>& criteria);

// The value of a property as xprop shows it after "=", "" when the window has none.
std::string property(const XSession& x, const std::string& window, const std::string& name);

// Whether a window manager manages the window and shows it (ICCCM's WM_STATE is Normal).
bool isManagedAndNormal(const XSession& x, const std::string& window);

// Asks the window manager to close the window (_NET_CLOSE_WINDOW, as a pager or a taskbar does);
// it passes the request on to the window as WM_DELETE_WINDOW.
void closeByWindowManager(const XSession& x, const std::string& window);

// The window's ancestor that is a child of the root window: the window manager's frame.
std::string topLevelAncestor(const XSession& x, const std::string& window);

}  // namespace quil::harness
