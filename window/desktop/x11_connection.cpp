// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/x11_connection.h"

#include <QGuiApplication>
#include <memory>

namespace quil::desktop {

// Asks the X server where a window is and which atoms belong to names, over the connection Qt
// already holds. The questions go in xcb's two steps: a request returns a cookie at once, and the
// reply call waits for the answer, whose memory FreeDeleter releases. Requests that do not depend
// on one another are sent before the first wait. A failed request shows as a null reply and ends
// as an empty place or XCB_ATOM_NONE.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

namespace {

// Takes a geometry request already sent, so that callers can pair it with others. The translation
// cannot be sent along with it: it needs the root window from the geometry reply, which costs a
// second round trip.
std::optional<QPoint> placeFromGeometry(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_get_geometry_cookie_t asked) {
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeDeleter> geometry(
        xcb_get_geometry_reply(connection, asked, nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeDeleter> place(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0),
            nullptr));
    if (!place) {
        return std::nullopt;
    }
    return QPoint(place->dst_x, place->dst_y);
}

}  // namespace

std::optional<QPoint> placeOnScreen(xcb_connection_t* connection, xcb_window_t window) {
    return placeFromGeometry(connection, window, xcb_get_geometry(connection, window));
}

std::optional<QPoint> placeWhenViewable(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_get_window_attributes_cookie_t state = xcb_get_window_attributes(connection, window);
    const xcb_get_geometry_cookie_t geometry = xcb_get_geometry(connection, window);
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeDeleter> attributes(
        xcb_get_window_attributes_reply(connection, state, nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        // The geometry was already asked for. Without this, xcb would keep its unread reply queued
        // for as long as the connection lasts.
        xcb_discard_reply(connection, geometry.sequence);
        return std::nullopt;
    }
    return placeFromGeometry(connection, window, geometry);
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    // One name in gives exactly one atom out, even on failure, so front() has an element.
    return atoms(connection, {name}).front();
}

std::vector<xcb_atom_t> atoms(xcb_connection_t* connection,
                              std::initializer_list<std::string_view> names) {
    return answeredAtoms(connection, askAtoms(connection, names));
}

std::vector<xcb_intern_atom_cookie_t> askAtoms(xcb_connection_t* connection,
                                               std::initializer_list<std::string_view> names) {
    std::vector<xcb_intern_atom_cookie_t> asked;
    asked.reserve(names.size());
    for (const std::string_view name : names) {
        // The 0 lets the server create an atom that does not exist yet. The length goes along, so
        // the name needs no terminating null.
        asked.push_back(
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()));
    }
    return asked;
}

std::vector<xcb_atom_t> answeredAtoms(xcb_connection_t* connection,
                                      const std::vector<xcb_intern_atom_cookie_t>& asked) {
    std::vector<xcb_atom_t> found;
    found.reserve(asked.size());
    for (const xcb_intern_atom_cookie_t cookie : asked) {
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        // A failed name still takes its slot, which keeps the atoms in step with the names.
        found.push_back(reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE));
    }
    return found;
}

}  // namespace quil::desktop
