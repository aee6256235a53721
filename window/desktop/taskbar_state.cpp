// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/taskbar_state.h"

#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>

#include "window/desktop/x11_connection.h"

namespace quil::desktop {

namespace {

// Writes the skip-taskbar and skip-pager states into a window's _NET_WM_STATE before it is shown.
// The constructor sends the atom requests, the first keepOff() collects the answers through
// names(), and the destructor drops answers that were not collected. A non-empty asked_ marks
// answers still due. From the second keepOff() on, atomList() reads the present states so that the
// rewrite keeps them.
std::vector<xcb_atom_t> atomList(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property has another type and gives an empty list, as does a failed request.
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 atoms.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

TaskbarState::TaskbarState() {
    if (xcb_connection_t* connection = x11Connection()) {
        asked_ = askAtoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                       "_NET_WM_STATE_SKIP_PAGER"});
        xcb_flush(connection);
    }
}

TaskbarState::~TaskbarState() {
    if (xcb_connection_t* connection = asked_.empty() ? nullptr : x11Connection()) {
        for (const xcb_intern_atom_cookie_t cookie : asked_) {
            // Otherwise xcb would hold the unclaimed answer for as long as the connection lives.
            xcb_discard_reply(connection, cookie.sequence);
        }
    }
}

const std::vector<xcb_atom_t>& TaskbarState::names(xcb_connection_t* connection) {
    if (!asked_.empty()) {
        names_ = answeredAtoms(connection, asked_);
        // Cleared so that no cookie is waited for twice or discarded after its answer was taken.
        asked_.clear();
    }
    return names_;
}

void TaskbarState::keepOff(QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    // Both lists are empty when there was no connection at construction, and names[0] below would
    // not exist.
    if (connection == nullptr || (asked_.empty() && names_.empty())) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::vector<xcb_atom_t>& names = this->names(connection);
    const xcb_atom_t wmState = names[0];
    std::vector<xcb_atom_t> states;
    // The first call leaves the list empty and saves a round trip.
    if (std::exchange(shownBefore_, true)) {
        states = atomList(connection, id, wmState);
    }
    for (const xcb_atom_t wanted : {names[1], names[2]}) {
        if (std::find(states.begin(), states.end(), wanted) == states.end()) {
            states.push_back(wanted);
        }
    }
    // This replaces the whole property, so the list must already hold the states to keep.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, wmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

}  // namespace quil::desktop
