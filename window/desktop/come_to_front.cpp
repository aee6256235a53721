// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/come_to_front.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "window/desktop/server_time_probe.h"
#include "window/desktop/startup_notification.h"
#include "window/desktop/wayland_activation.h"
#include "window/desktop/x11_connection.h"

namespace quil::desktop {

namespace {

constexpr uint32_t kFromApplication = 1;

// Waits for the server's answer. A failed query, for instance for a window that is gone, gives
// XCB_WINDOW_NONE, on which activateOnX11 gives up without sending.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    std::unique_ptr<xcb_query_tree_reply_t, FreeDeleter> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// The event starts zeroed, so data the caller does not fill is sent as zeros. The format is the
// width of a data item in bits: 32 for data32, 8 for the text in data8.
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
    // An X11 event is 32 bytes, and xcb_send_event copies that many from the pointer, so a local
    // event may go away right after the call.
    xcb_send_event(connection, 0, root, eventMask, reinterpret_cast<const char*>(&event));
}

// The atoms of the messages below, asked for together.
struct FrontAtoms {
    xcb_atom_t activeWindow;
    xcb_atom_t startupBegin;
    xcb_atom_t startupMore;
};

FrontAtoms frontAtoms(xcb_connection_t* connection) {
    const std::vector<xcb_atom_t> found =
        atoms(connection, {"_NET_ACTIVE_WINDOW", "_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"});
    // The indices rely on one result for each name, in the order asked; a name added above needs
    // its place here too.
    return {found[0], found[1], found[2]};
}

// The message names the window to activate but goes to the root with the substructure masks, which
// is where a window manager listens. The third value would be the sender's currently active
// window; there is none to give.
void requestActivation(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                       xcb_timestamp_t time, const FrontAtoms& names) {
    auto event = clientMessage(window, names.activeWindow, 32);
    event.data.data32[0] = kFromApplication;
    event.data.data32[1] = time;
    event.data.data32[2] = XCB_WINDOW_NONE;
    sendToRoot(connection, root, event,
               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

// A client message holds 20 bytes of text, so the removal notice goes out in pieces, and each must
// fit data8, as the copy does not check. The first piece has the BEGIN type and the later ones the
// other, which tells a receiver where a message starts; the same window in each lets it join them.
void endLaunchFeedback(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                       std::string_view startupId, const FrontAtoms& names) {
    xcb_atom_t type = names.startupBegin;
    const xcb_atom_t continued = names.startupMore;
    for (const auto& piece : clientMessagePieces(startupRemoveMessage(startupId))) {
        auto event = clientMessage(window, type, 8);
        std::copy(piece.begin(), piece.end(), event.data.data8);
        sendToRoot(connection, root, event, XCB_EVENT_MASK_PROPERTY_CHANGE);
        type = continued;
    }
}

// Asks the X11 window manager to activate the window (raise, deiconify, focus) as of the time,
// which focus stealing prevention weighs against the user's last action elsewhere, and ends the
// busy feedback of the launch with the startup id.
void activateOnX11(const QWindow& window, xcb_timestamp_t time, const std::string& startupId) {
    xcb_connection_t* connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root =
        connection == nullptr ? static_cast<xcb_window_t>(XCB_WINDOW_NONE) : rootOf(connection, id);
    if (root == XCB_WINDOW_NONE) {
        return;
    }
    const FrontAtoms names = frontAtoms(connection);
    requestActivation(connection, root, id, time, names);
    if (!startupId.empty()) {
        endLaunchFeedback(connection, root, id, startupId, names);
    }
    // xcb only queues requests; without the flush they could wait until something else writes to
    // the connection.
    xcb_flush(connection);
}

// With the launcher's token the compositor can tell the activation was wanted; without one, or
// where the compositor cannot take it, Qt asks as it can.
void activateOnWayland(QWidget& window, QWindow& handle, const QByteArray& activationToken) {
    if (activationToken.isEmpty() || !activateWithToken(handle, activationToken)) {
        window.activateWindow();
    }
}

}  // namespace

void comeToFront(QWidget& window, const QByteArray& startupId) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return;
    }
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.raise();
    if (x11Connection() == nullptr) {
        activateOnWayland(window, *handle, startupId);
        return;
    }
    std::string id = startupId.toStdString();
    if (const auto clicked = launcherTime(id)) {
        activateOnX11(*handle, *clicked, id);
        return;
    }
    // Without the launcher's time, the request itself is the user's latest action: it comes
    // from a start of the program just now.
    new ServerTimeProbe(*handle, [handle, id = std::move(id)](xcb_timestamp_t now) {
        activateOnX11(*handle, now, id);
    });
}

}  // namespace quil::desktop
