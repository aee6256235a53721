// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

#include <vector>

class QWindow;

namespace quil::desktop {

// Keeps one top-level window out of the taskbar and the pager. Under X11 the atoms of that state
// are asked for when this is made, without waiting: their answers arrive while the window is
// built, and its first show does not wait for the server. On other platforms it does nothing.
class TaskbarState {
  public:
    TaskbarState();
    ~TaskbarState();
    TaskbarState(const TaskbarState&) = delete;
    TaskbarState& operator=(const TaskbarState&) = delete;

    // Marks the native window as kept out of the taskbar and the pager. Call it before every
    // show, while the window is not mapped. Before its first map no other state can exist, so
    // the state is set outright; later shows merge it into what the window manager left.
    void keepOff(QWindow& window);

  private:
    const std::vector<xcb_atom_t>& names(xcb_connection_t* connection);

    std::vector<xcb_intern_atom_cookie_t> asked_;
    std::vector<xcb_atom_t> names_;
    bool shownBefore_ = false;
};

}  // namespace quil::desktop
