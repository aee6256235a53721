// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/device_pixels.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace quil::face {

// Turns logical coordinates into whole device pixels while the painter draws in device pixels. The
// transform is stored before the painter is switched, and place(), at() and line() work from that
// copy.
DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter), toDevice_(painter.deviceTransform()) {
    painter_.save();
    painter_.setWorldTransform(toDevice_.inverted() * painter_.worldTransform());
}

DevicePixels::~DevicePixels() {
    painter_.restore();
}

QRect DevicePixels::place(const QRect& logical) const {
    const QPoint topLeft = at(logical.topLeft());
    // The far corner is rounded itself, not the size, so neighbours meet without gaps. At 1.5, x 1
    // and width 1 run from 2 up to 3: one pixel, column 2.
    const QPoint end = at(QPointF(logical.x() + logical.width(), logical.y() + logical.height()));
    return {topLeft, end - QPoint(1, 1)};
}

QPoint DevicePixels::at(QPointF logical) const {
    const QPointF device = toDevice_.map(logical);
    return {qRound(device.x()), qRound(device.y())};
}

int DevicePixels::line() const {
    return lineWidth(toDevice_.m11());
}

void DevicePixels::drawPicture(QPointF logical, const QPixmap& picture) const {
    painter_.drawPixmap(QRect(at(logical), picture.size()), picture);
}

int lineWidth(qreal devicePixelRatio) {
    return std::max(1, qRound(devicePixelRatio));
}

}  // namespace quil::face
