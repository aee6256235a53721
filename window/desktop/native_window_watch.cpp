// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/native_window_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

#include "window/desktop/x11_connection.h"

namespace quil::desktop {

// Sees raw xcb events ahead of Qt through an application-wide filter and picks out those of one
// window. Configure and destroy notices go on as signals, while map and unmap notices move
// mapping_, which unmappedSinceShown() reads later. placeWhenMapped() relies on none of this and
// asks the server directly. The filter stays installed for the object's whole life and lets each
// event through to Qt.
NativeWindowWatch::NativeWindowWatch(quintptr window, QObject* parent)
    : QObject(parent), window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeWindowWatch::~NativeWindowWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NativeWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Other platforms deliver messages of other types, which must not be read as xcb events.
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client through SendEvent. Clearing it lets the
    // configure notices that window managers send themselves count as well.
    switch (event->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == window_) {
                emit windowConfigured();
            }
            break;
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_) {
                mapping_ = Mapping::Mapped;
            }
            break;
        case XCB_UNMAP_NOTIFY:
            // An unmap notice before the first map leaves the state at NotYet; a later map brings
            // Unmapped back to Mapped.
            if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window_ &&
                mapping_ == Mapping::Mapped) {
                mapping_ = Mapping::Unmapped;
            }
            break;
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) {
                emit windowDestroyed();
            }
            break;
        default:
            break;
    }
    return false;
}

std::optional<QPoint> NativeWindowWatch::placeWhenMapped() const {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    return placeWhenViewable(connection, static_cast<xcb_window_t>(window_));
}

bool NativeWindowWatch::unmappedSinceShown() const {
    return mapping_ == Mapping::Unmapped;
}

}  // namespace quil::desktop
