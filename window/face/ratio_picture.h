// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <functional>

namespace quil::face {

// A picture kept for the device pixel ratio it was last asked for and drawn anew for another, so
// that a control that goes to a screen of another density paints it sharp there.
class RatioPicture {
  public:
    explicit RatioPicture(std::function<QPixmap(qreal)> draw);

    const QPixmap& at(qreal devicePixelRatio);

  private:
    std::function<QPixmap(qreal)> draw_;
    QPixmap picture_;
};

}  // namespace quil::face
