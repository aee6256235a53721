/*
 * Draws a bevel two pixels thick as two nested rings of one pixel each.
 */
#include "window/bevel.h"

#include <QColor>
#include <QPainter>

namespace quil::window {

namespace {

void drawRing(QPainter& painter, const QRect& r, QRgb topLeft, QRgb bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), QColor(topLeft));
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), QColor(topLeft));
    // The bottom and right strips run the full length while the top and left ones stop a pixel
    // short, so the top right and bottom left corners take the bottomRight colour.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(bottomRight));
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(bottomRight));
}

}  // namespace

void drawBevel(QPainter& painter, const QRect& rect, const Bevel& bevel) {
    drawRing(painter, rect, bevel.outerTopLeft, bevel.outerBottomRight);
    drawRing(painter, rect.adjusted(1, 1, -1, -1), bevel.innerTopLeft, bevel.innerBottomRight);
}

}  // namespace quil::window
