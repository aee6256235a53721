// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/logo.h"

#include <QPainter>

#include "window/face/device_pixels.h"
#include "window/face/pictures.h"

namespace quil::controls {

// Paints the logo across the control's whole rectangle, asking picture_ at each paint for the
// pixmap of the current device pixel ratio and smoothing it where it has to be scaled.
Logo::Logo(QWidget* parent) : QWidget(parent), picture_(&face::logoPicture) {}

void Logo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const face::DevicePixels device(painter);
    painter.drawPixmap(device.place(rect()), picture_.at(devicePixelRatioF()));
}

}  // namespace quil::controls
