// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_drag.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace quil::window {

WindowDrag::WindowDrag(QWidget& window, face::Dpi dpi, DragAnchor& anchor)
    : window_(window),
      dpi_(dpi),
      anchor_(anchor),
      placesItself_(placesItself(QGuiApplication::platformName())) {}

void WindowDrag::addHandle(QWidget& handle) {
    handle.installEventFilter(this);
}

// A press on the frame reaches none of the handles and does nothing.
bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    const auto& handle = static_cast<const QWidget&>(*watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pressHandle(handle, static_cast<const QMouseEvent&>(*event));
            return true;
        case QEvent::MouseMove:
            dragHandle(handle, static_cast<const QMouseEvent&>(*event));
            return true;
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return false;
    }
}

QPointF WindowDrag::handleOrigin(const QWidget& handle) const {
    return handle.mapTo(&window_, QPointF(0, 0));
}

void WindowDrag::pressHandle(const QWidget& handle, const QMouseEvent& event) {
    const QPointF inWindow = handle.mapTo(&window_, event.position());
    const QPointF inHandle = inWindow - handleOrigin(handle);
    anchor_.x = static_cast<float>(face::toTwips(inHandle.x(), dpi_.x));
    anchor_.y = static_cast<float>(face::toTwips(inHandle.y(), dpi_.y));
    if (!placesItself_) {
        if (dragsWindow(event.buttons(), window_.windowState())) {
            window_.windowHandle()->startSystemMove();
        }
        return;
    }
    placed_ = (event.globalPosition() - inWindow).toPoint();
    left_ = static_cast<float>(face::toTwips(placed_.x(), dpi_.x));
    top_ = static_cast<float>(face::toTwips(placed_.y(), dpi_.y));
}

void WindowDrag::dragHandle(const QWidget& handle, const QMouseEvent& event) {
    if (!placesItself_ || !dragsWindow(event.buttons(), window_.windowState())) {
        return;
    }
    // The pointer is measured from where the window was put last, not taken from the event's
    // local position: on X11, events queued before a move took effect are still relative to
    // the old place, and would throw the window too far.
    const QPointF inHandle = event.globalPosition() - QPointF(placed_) - handleOrigin(handle);
    left_ = draggedEdge(left_, static_cast<float>(face::toTwips(inHandle.x(), dpi_.x)), anchor_.x);
    top_ = draggedEdge(top_, static_cast<float>(face::toTwips(inHandle.y(), dpi_.y)), anchor_.y);
    placed_ = QPoint(face::toPixels(left_, dpi_.x), face::toPixels(top_, dpi_.y));
    window_.move(placed_);
}

}  // namespace quil::window
