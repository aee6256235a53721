// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/map_request_retry.h"

#include <QTimerEvent>
#include <QWidget>
#include <memory>

#include "window/desktop/x11_connection.h"

namespace quil::desktop {

namespace {

// Checks by timer whether a shown window has reached the screen or a window manager, and repeats
// the map request while it has not. watch() creates the object as a child of the window, so it
// cannot outlive it. Each tick asks the server through arrived() and then either ends the object
// or tries again.
constexpr int kPauseMilliseconds = 1000;
constexpr int kTries = 10;

}  // namespace

MapRequestRetry::MapRequestRetry(QWidget& window)
    : QObject(&window), window_(window), triesLeft_(kTries) {
    timer_.start(kPauseMilliseconds, this);
}

void MapRequestRetry::watch(QWidget& window) {
    if (x11Connection() != nullptr) {
        new MapRequestRetry(window);
    }
}

void MapRequestRetry::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        return;
    }
    // With kTries at 10, ticks 1 to 10 bring the count from 9 down to 0 and may ask again; the
    // 11th makes it -1 and ends the watch. A tick that finds the window hidden uses up a try too.
    if (arrived() || --triesLeft_ < 0) {
        timer_.stop();
        deleteLater();
        return;
    }
    // Hidden or minimized meanwhile, or kept off the screen, the window is where Qt wants it.
    if (window_.isVisible() && !window_.isMinimized() &&
        !window_.testAttribute(Qt::WA_DontShowOnScreen)) {
        xcb_connection_t* connection = x11Connection();
        // Sent past Qt, since show() does nothing for a window that Qt already counts as visible.
        xcb_map_window(connection, static_cast<xcb_window_t>(window_.winId()));
        xcb_flush(connection);
    }
}

bool MapRequestRetry::arrived() const {
    xcb_connection_t* connection = x11Connection();
    const auto window = static_cast<xcb_window_t>(window_.winId());
    const xcb_atom_t wmState = atom(connection, "WM_STATE");
    // Both questions go out before either answer is awaited, so they share one round trip.
    const xcb_get_window_attributes_cookie_t asked = xcb_get_window_attributes(connection, window);
    // A length of 0 fetches no data: the reply's type alone tells whether the property exists.
    const xcb_get_property_cookie_t state =
        xcb_get_property(connection, 0, window, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeDeleter> attributes(
        xcb_get_window_attributes_reply(connection, asked, nullptr));
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> managed(
        xcb_get_property_reply(connection, state, nullptr));
    // A window that is gone needs nothing more.
    return !attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED ||
           (managed && managed->type != XCB_ATOM_NONE);
}

}  // namespace quil::desktop
