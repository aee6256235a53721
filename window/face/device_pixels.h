// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QTransform>

class QPainter;
class QPixmap;

namespace quil::face {

// Switches a painter to the device pixels of the surface it paints on, for as long as it lives.
// At a fractional device pixel ratio a logical pixel covers a pixel and a half, or a pixel and a
// quarter, so lines drawn in logical pixels come out unevenly wide; drawn here, every line is a
// whole number of device pixels. A widget's logical edges fall on the device pixels Qt rounds them
// to, which place() and at() follow.
class DevicePixels {
  public:
    explicit DevicePixels(QPainter& painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // The device pixels that show a rectangle of the painter's logical pixels.
    QRect place(const QRect& logical) const;
    // The device pixel where a logical point falls.
    QPoint at(QPointF logical) const;
    // The width of a line one logical pixel wide: the ratio rounded, at least one device pixel.
    int line() const;

    // Draws the picture pixel for pixel with its top-left corner on the logical point.
    void drawPicture(QPointF logical, const QPixmap& picture) const;

  private:
    QPainter& painter_;
    QTransform toDevice_;
};

// The width in device pixels of a line one logical pixel wide at the ratio.
int lineWidth(qreal devicePixelRatio);

}  // namespace quil::face
