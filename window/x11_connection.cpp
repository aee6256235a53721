/*
 * Borrows Qt's own X11 connection and resolves atom names over a connection, waiting for the
 * server's answer.
 */
#include "window/x11_connection.h"

#include <QGuiApplication>
#include <memory>

namespace quil::window {

// Null on platforms other than xcb; Qt owns the connection, so callers must not disconnect it.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    // With 0 for only_if_exists the server creates an unknown atom, so XCB_ATOM_NONE here means
    // the request failed.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace quil::window
