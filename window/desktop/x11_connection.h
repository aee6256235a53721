// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

#include <QPoint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace quil::desktop {

// Frees what xcb's replies hand over.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// The application's X connection, nullptr on platforms other than X11 (the offscreen platform
// answers as an X11 application too, with no connection).
xcb_connection_t* x11Connection();

// Where the window's upper-left corner is on the screen, asked of the X server: Qt learns of a
// place that the window manager chose only when the manager reports it.
std::optional<QPoint> placeOnScreen(xcb_connection_t* connection, xcb_window_t window);

// The same, but nothing while the window is not viewable (not mapped, or gone). Its state and
// its geometry are asked for together.
std::optional<QPoint> placeWhenViewable(xcb_connection_t* connection, xcb_window_t window);

// The atom of the name, XCB_ATOM_NONE when the server gives none.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name);

// The atoms of the names in their order, XCB_ATOM_NONE for any the server gives none. All are
// asked for before any answer is awaited: one round trip to the server, not one per name.
std::vector<xcb_atom_t> atoms(xcb_connection_t* connection,
                              std::initializer_list<std::string_view> names);

// The same in two steps, for atoms needed later: askAtoms sends the requests and returns at
// once; answeredAtoms waits for the answers, which by then have usually arrived.
std::vector<xcb_intern_atom_cookie_t> askAtoms(xcb_connection_t* connection,
                                               std::initializer_list<std::string_view> names);
std::vector<xcb_atom_t> answeredAtoms(xcb_connection_t* connection,
                                      const std::vector<xcb_intern_atom_cookie_t>& asked);

}  // namespace quil::desktop
