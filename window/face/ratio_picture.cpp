// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/ratio_picture.h"

#include <utility>

namespace quil::face {

// Drawing waits for the first at() call, since the constructor only stores the function.
RatioPicture::RatioPicture(std::function<QPixmap(qreal)> draw) : draw_(std::move(draw)) {}

const QPixmap& RatioPicture::at(qreal devicePixelRatio) {
    // The pixmap from draw_ must carry the requested ratio itself; one left at 1.0 would be
    // redrawn on each call at 2.0.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatio) {
        picture_ = draw_(devicePixelRatio);
    }
    return picture_;
}

}  // namespace quil::face
