// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/device_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quil::desktop {

namespace {

// Converts places between the X server's device pixels and Qt's device-independent ones, and
// gathers the screens this needs. desktopScales() lists the screens of a window's desktop, and
// both conversions search that list for the screen holding the place, each in its own unit, then
// scale the distance from that screen's upper-left corner. The order of the list matters, because
// its first entry stands in for a place that no screen holds.
QRectF inDevicePixels(const ScreenScale& screen) {
    return {QPointF(screen.geometry.topLeft()), QSizeF(screen.geometry.size()) * screen.ratio};
}

// The screen that holds the place, measured the given way; the first when none does.
template <typename Holds>
const ScreenScale& holder(std::span<const ScreenScale> screens, Holds holds) {
    // front() needs a non-empty list; both callers return early on an empty one.
    const auto found = std::find_if(screens.begin(), screens.end(), holds);
    return found != screens.end() ? *found : screens.front();
}

}  // namespace

QScreen& windowScreen(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return *(handle != nullptr ? handle->screen() : QGuiApplication::primaryScreen());
}

std::vector<ScreenScale> desktopScales(const QWidget& window) {
    QScreen& own = windowScreen(window);
    std::vector<ScreenScale> scales{{own.geometry(), own.devicePixelRatio()}};
    for (const QScreen* screen : own.virtualSiblings()) {
        if (screen != &own) {
            scales.push_back({screen->geometry(), screen->devicePixelRatio()});
        }
    }
    return scales;
}

QPointF toIndependentPixels(QPoint device, std::span<const ScreenScale> screens) {
    if (screens.empty()) {
        return device;
    }
    const ScreenScale& screen = holder(screens, [device](const ScreenScale& candidate) {
        return inDevicePixels(candidate).contains(QPointF(device));
    });
    const QPointF origin(screen.geometry.topLeft());
    // Only the offset from the corner is scaled: on a screen at (1920, 0) with ratio 2, device
    // place (2120, 100) becomes (2020, 50).
    return (QPointF(device) - origin) / screen.ratio + origin;
}

QPoint toDevicePixels(QPointF independent, std::span<const ScreenScale> screens) {
    if (screens.empty()) {
        return independent.toPoint();
    }
    const ScreenScale& screen = holder(screens, [independent](const ScreenScale& candidate) {
        return QRectF(candidate.geometry).contains(independent);
    });
    const QPointF origin(screen.geometry.topLeft());
    // Rounding comes last, so an unrounded place returns exactly: at 125 % device pixel 13 becomes
    // 10.4, and 10.4 * 1.25 is 13 again.
    return ((independent - origin) * screen.ratio + origin).toPoint();
}

}  // namespace quil::desktop
