/*
 * Counts down a fixed number of property notices for one window and hides them from Qt. The
 * window's first map notice sets the count to 0, after which every event passes.
 */
#include "window/desktop/state_echo_filter.h"

#include <QByteArray>

namespace quil::window {

StateEchoFilter::StateEchoFilter(xcb_window_t window, xcb_atom_t state, int echoes)
    : window_(window), state_(state), echoes_(echoes) {}

bool StateEchoFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (echoes_ == 0 || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_) {
                echoes_ = 0;
            }
            return false;
        case XCB_PROPERTY_NOTIFY: {
            const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            // A notice that the property was deleted is not an echo, so it passes and leaves the
            // count alone.
            if (notice->window != window_ || notice->atom != state_ ||
                notice->state != XCB_PROPERTY_NEW_VALUE) {
                return false;
            }
            --echoes_;
            // Returning true ends the event's handling here, so Qt does not read the state back.
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quil::window
