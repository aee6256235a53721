/*
 * Raises a window and asks for it to be made active, by client messages on X11 and through Qt
 * elsewhere. comeToFront first clears the minimized state and raises the window; activateOnX11
 * then sends the activation request and, given a startup id, the messages that end the launch
 * feedback. Its result picks the path: false means there is no X11 connection, and
 * activateWindow() is used instead. The native window must already exist, or comeToFront does
 * nothing.
 */
#include "window/come_to_front.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "window/startup_notification.h"
#include "window/x11_connection.h"

namespace quil::window {

namespace {

constexpr uint32_t kFromApplication = 1;

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    std::unique_ptr<xcb_query_tree_reply_t, FreeDeleter> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    // The reply is null when the query failed, for instance because the window is gone; callers
    // must check for XCB_WINDOW_NONE.
    return reply ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

xcb_client_message_event_t clientMessage(xcb_window_t window, xcb_atom_t type, uint8_t format) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = format;
    event.window = window;
    event.type = type;
    return event;
}

void sendToRoot(xcb_connection_t* connection, xcb_window_t root,
                const xcb_client_message_event_t& event, uint32_t eventMask) {
    xcb_send_event(connection, 0, root, eventMask, reinterpret_cast<const char*>(&event));
}

void requestActivation(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                       std::string_view startupId) {
    auto event = clientMessage(window, atom(connection, "_NET_ACTIVE_WINDOW"), 32);
    event.data.data32[0] = kFromApplication;
    // An id ending in _TIME4567 gives 4567; one without a usable time gives XCB_CURRENT_TIME,
    // which is 0.
    event.data.data32[1] = launcherTime(startupId).value_or(XCB_CURRENT_TIME);
    event.data.data32[2] = XCB_WINDOW_NONE;
    sendToRoot(connection, root, event,
               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

void endLaunchFeedback(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                       std::string_view startupId) {
    xcb_atom_t type = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t continued = atom(connection, "_NET_STARTUP_INFO");
    // The first piece is sent as _NET_STARTUP_INFO_BEGIN and the later ones as _NET_STARTUP_INFO,
    // which is how a receiver finds the start of a message, so the order of the pieces must be
    // kept.
    for (const auto& piece : clientMessagePieces(startupRemoveMessage(startupId))) {
        auto event = clientMessage(window, type, 8);
        std::copy(piece.begin(), piece.end(), event.data.data8);
        sendToRoot(connection, root, event, XCB_EVENT_MASK_PROPERTY_CHANGE);
        type = continued;
    }
}

// Asks an X11 window manager to activate the window (raise, deiconify, focus), stamped with the
// launcher's time so that focus stealing prevention can tell it was wanted, and ends that launch's
// busy feedback. False, doing nothing, on other platforms.
bool activateOnX11(const QWindow& window, std::string_view startupId) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE) {
        // True although nothing was sent: the result tells whether the platform is X11, not
        // whether the request succeeded.
        return true;
    }
    requestActivation(connection, root, id, startupId);
    if (!startupId.empty()) {
        endLaunchFeedback(connection, root, id, startupId);
    }
    // xcb buffers requests, so without the flush the messages could wait in this process until
    // something else sent them.
    xcb_flush(connection);
    return true;
}

}  // namespace

void comeToFront(QWidget& window, const QByteArray& startupId) {
    if (window.windowHandle() == nullptr) {
        return;
    }
    if (window.isMinimized()) {
        // Clears this one flag, so a window that was also maximized stays so.
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.raise();
    if (!activateOnX11(*window.windowHandle(), startupId.toStdString())) {
        // Qt's Wayland activation takes the launcher's token from here.
        if (!startupId.isEmpty()) {
            qputenv("XDG_ACTIVATION_TOKEN", startupId);
        }
        // Has to follow the setting of the token, which is read during activation.
        window.activateWindow();
    }
}

}  // namespace quil::window
