// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/shown_window_watch.h"

#include <QEvent>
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
    connect(nativeWatch_, &NativeWindowWatch::windowConfigured, this, [this] {
        placeKnown_ = true;
        movedSinceConfigured_ = false;
    });
    window_.installEventFilter(this);
    connect(nativeWatch_, &NativeWindowWatch::windowDestroyed, this, &ShownWindowWatch::windowGone);
}

// A move the program asks for reaches the widget at once, not as the window system's word.
bool ShownWindowWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Move && !event->spontaneous()) {
        movedSinceConfigured_ = true;
    }
    return false;
}

// The place the X server reports, in device pixels, is exact where Qt's is rounded to whole
// device-independent pixels, which at 125 % or 150 % can lie a device pixel off. Qt's place is
// the newer one only while a move the program asked for has not been made yet; otherwise it
// is older: the window manager may have moved the window again, for instance after taking off
// a frame, and Qt has not read that yet.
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
    if (movedSinceConfigured_ && exact.toPoint() != client) {
        return QPointF(frame.topLeft());
    }
    return exact + QPointF(frame.topLeft() - client);
}

bool ShownWindowWatch::unmappedSinceShown() const {
    return nativeWatch_ != nullptr && nativeWatch_->unmappedSinceShown();
}

}  // namespace quil::desktop
