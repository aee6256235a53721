// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/server_time_probe.h"

#include <QCoreApplication>
#include <QWindow>
#include <utility>

#include "window/desktop/x11_connection.h"

namespace quil::desktop {

// Gets the X server's current time by having it report a property change that alters nothing. The
// constructor installs an event filter and sends the request without waiting; nativeEventFilter()
// later recognizes the notice by window and property, passes its time to the callback and
// schedules the deletion. Without an X connection the callback is not called.
ServerTimeProbe::ServerTimeProbe(QWindow& window, std::function<void(xcb_timestamp_t)> then)
    : QObject(&window), window_(static_cast<xcb_window_t>(window.winId())), then_(std::move(then)) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        deleteLater();
        return;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    // WM_CLASS stays as it is: nothing is appended.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
}

ServerTimeProbe::~ServerTimeProbe() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ServerTimeProbe::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // then_ is empty once the time is handed on. Deletion waits for the event loop, so another
    // notice may come first.
    if (eventType != "xcb_generic_event_t" || !then_) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window == window_ && change->atom == XCB_ATOM_WM_CLASS) {
        // then_ is emptied before the call, so a callback that runs the event loop cannot be
        // entered twice.
        std::exchange(then_, nullptr)(change->time);
        deleteLater();
    }
    return false;
}

}  // namespace quil::desktop
