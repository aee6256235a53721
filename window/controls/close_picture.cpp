// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/close_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/face/device_pixels.h"
#include "window/face/pictures.h"

namespace quil::controls {

// Draws one of two pictures according to the pressed state, which the left button's press and
// release switch, and tells of the release by a signal. Mouse events are accepted whatever the
// button, so they do not pass on to the parent.
ClosePicture::ClosePicture(QWidget* parent)
    : QWidget(parent),
      normal_([](qreal ratio) { return face::closePicture(false, ratio); }),
      sunken_([](qreal ratio) { return face::closePicture(true, ratio); }) {}

void ClosePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The screen's ratio is asked for at each paint, as it can change when the window moves.
    face::DevicePixels(painter).drawPicture(QPointF(0, 0),
                                            (pressed_ ? sunken_ : normal_).at(devicePixelRatioF()));
}

void ClosePicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        setPressed(true);
    }
}

void ClosePicture::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ClosePicture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        // The state is reset before the signal, so a receiver finds isPressed() false.
        setPressed(false);
        emit released();
    }
}

void ClosePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a quick pair as a double click; it must sink the picture too.
    mousePressEvent(event);
}

void ClosePicture::setPressed(bool pressed) {
    pressed_ = pressed;
    update();
}

}  // namespace quil::controls
