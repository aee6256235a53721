// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/bevel.h"

#include <QColor>
#include <QPainter>

#include "window/face/device_pixels.h"

namespace quil::face {

namespace {

// One ring of the given width in device pixels, inside the rectangle.
void drawRing(QPainter& painter, const QRect& r, int width, QRgb topLeft, QRgb bottomRight) {
    // Both top-left strips stop one ring width short of the far corner, leaving the shared corners
    // to the other colour.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - width, width), QColor(topLeft));
    painter.fillRect(QRect(r.left(), r.top(), width, r.height() - width), QColor(topLeft));
    // QRect's bottom() is the last row inside: with top 0, height 10 and width 2, the strip starts
    // at 9 - 2 + 1 = 8 and fills rows 8 and 9.
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width),
                     QColor(bottomRight));
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), QColor(bottomRight));
}

}  // namespace

void drawBevel(QPainter& painter, const QRect& rect, const Bevel& bevel) {
    const DevicePixels device(painter);
    const QRect outer = device.place(rect);
    // At a ratio of 1.5 a line is 2 device pixels, so the two rings take 4.
    const int line = device.line();
    drawRing(painter, outer, line, bevel.outerTopLeft, bevel.outerBottomRight);
    drawRing(painter, outer.adjusted(line, line, -line, -line), line, bevel.innerTopLeft,
             bevel.innerBottomRight);
}

}  // namespace quil::face
