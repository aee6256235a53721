// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/key_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/face/bevel.h"
#include "window/face/device_pixels.h"

namespace quil::controls {

// Draws a push button by hand and leaves pressing and clicking to QAbstractButton. paintEvent()
// lays down the fill, the edge, the face and the focus mark in that order. As the widget declares
// its painting opaque, Qt clears nothing beforehand and the fill has to cover the whole rectangle.
// The mouse handlers accept the event only after the base class has run, because the base ignores
// buttons other than the left.
KeyButton::KeyButton(QColor back, QColor caption, QWidget* parent)
    : QAbstractButton(parent), back_(back), caption_(caption) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyButton::setGlyph(face::KeyGlyph glyph) {
    // The glyph is captured by value, so the function does not depend on this call's parameter.
    picture_.emplace([glyph](qreal ratio) { return face::keyPicture(glyph, ratio); });
    update();
}

void KeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    face::drawBevel(painter, rect(), isDown() ? face::kPressed : face::kRaised);
    // Saved so that the shift moves the face alone and not the focus rectangle drawn later.
    painter.save();
    if (isDown()) {
        // By a line's width, so that the face moves by whole device pixels and stays as it is.
        const qreal shift = face::lineWidth(devicePixelRatioF()) / devicePixelRatioF();
        painter.translate(shift, shift);
    }
    drawFace(painter, rect());
    painter.restore();
    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        // A one-pixel outline reaches one pixel past the rectangle's width, hence 5 against 4: on
        // a key 36 wide it covers columns 4 to 31, leaving four on each side.
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void KeyButton::drawFace(QPainter& painter, const QRect& face) {
    if (picture_) {
        const QPixmap& picture = picture_->at(devicePixelRatioF());
        const QSize size = picture.deviceIndependentSize().toSize();
        face::DevicePixels(painter).drawPicture(
            QPointF(face.left() + (face.width() - size.width()) / 2,
                    face.top() + (face.height() - size.height()) / 2),
            picture);
        return;
    }
    painter.setPen(caption_);
    painter.setFont(font());
    painter.drawText(face, Qt::AlignCenter, text());
}

void KeyButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void KeyButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
}

void KeyButton::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

void KeyButton::mouseDoubleClickEvent(QMouseEvent* event) {
    QAbstractButton::mouseDoubleClickEvent(event);
    event->accept();
}

}  // namespace quil::controls
