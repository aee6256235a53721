#include "window/desktop/native_window_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <memory>

#include "window/desktop/x11_connection.h"

namespace quil::window {

NativeWindowWatch::NativeWindowWatch(quintptr window, QObject* parent)
    : QObject(parent), window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeWindowWatch::~NativeWindowWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NativeWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == window_) {
                emit windowConfigured();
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
    const auto window = static_cast<xcb_window_t>(window_);
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeDeleter> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return std::nullopt;
    }
    return placeOnScreen(connection, window);
}

}  // namespace quil::window
