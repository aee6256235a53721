// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/place_correction.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>

#include "window/desktop/device_place.h"
#include "window/desktop/x11_connection.h"

namespace quil::desktop {

namespace {

// Asks the window manager to move the window there; Qt, which believes it is there already,
// would send nothing.
void askToMove(xcb_connection_t* connection, xcb_window_t window, QPoint place) {
    const uint32_t values[] = {static_cast<uint32_t>(place.x()), static_cast<uint32_t>(place.y())};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

}  // namespace

PlaceCorrection::PlaceCorrection(QWidget& window, QPointF asked)
    : QObject(&window), window_(window), asked_(asked) {
    window.installEventFilter(this);
}

void PlaceCorrection::keepAskedPlace(QWidget& window, QPointF asked) {
    new PlaceCorrection(window, asked);
}

bool PlaceCorrection::eventFilter(QObject* watched, QEvent* event) {
    // The native window exists from the show on; it is exposed once the window manager has
    // placed and mapped it.
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
        window_.removeEventFilter(this);
        window_.windowHandle()->installEventFilter(this);
    } else if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
        window_.windowHandle()->removeEventFilter(this);
        correct();
        deleteLater();
    }
    return false;
}

void PlaceCorrection::correct() const {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(window_.winId());
    // The X server speaks of device pixels.
    const QPoint asked = toDevicePixels(asked_, desktopScales(window_));
    const std::optional<QPoint> place = placeOnScreen(connection, window);
    if (place && *place != asked) {
        askToMove(connection, window, asked);
    }
}

}  // namespace quil::desktop
