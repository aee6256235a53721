// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/shown_window_watch.h"

#include <QWidget>

#include "window/desktop/device_place.h"
#include "window/desktop/native_window_watch.h"
#include "window/desktop/x11_connection.h"

namespace quil::desktop {

ShownWindowWatch::ShownWindowWatch(QWidget& window) : window_(window) {}

void ShownWindowWatch::watch() {
    if (x11Connection() == nullptr) {
        return;
    }
    placeKnown_ = false;
    nativeWatch_ = new NativeWindowWatch(window_.winId(), &window_);
    connect(nativeWatch_, &NativeWindowWatch::windowConfigured, this,
            [this] { placeKnown_ = true; });
    connect(nativeWatch_, &NativeWindowWatch::windowDestroyed, this, &ShownWindowWatch::windowGone);
}

// The place the X server reports, in device pixels, is exact where Qt's is rounded to whole
// device-independent pixels, which at 125 % or 150 % can lie a device pixel off. Qt's place is
// the newer one while a move it asked for has not been made yet.
std::optional<QPointF> ShownWindowWatch::placeNow() const {
    const QRect frame = window_.frameGeometry();
    const std::optional<QPoint> mapped =
        nativeWatch_ != nullptr ? nativeWatch_->placeWhenMapped() : std::nullopt;
    if (!mapped) {
        return placeKnown_ ? std::optional<QPointF>(frame.topLeft()) : std::nullopt;
    }
    const QPointF exact = toIndependentPixels(*mapped, desktopScales(window_));
    if (!placeKnown_) {
        return exact;
    }
    const QPoint client = window_.geometry().topLeft();
    if (exact.toPoint() != client) {
        return QPointF(frame.topLeft());
    }
    return exact + QPointF(frame.topLeft() - client);
}

bool ShownWindowWatch::unmappedSinceShown() const {
    return nativeWatch_ != nullptr && nativeWatch_->unmappedSinceShown();
}

}  // namespace quil::desktop
