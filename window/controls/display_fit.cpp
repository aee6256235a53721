// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/display_fit.h"

#include <QFontMetricsF>
#include <cmath>

namespace quil::controls {

namespace {

constexpr double kStep = 0.25;

// A line edit keeps one pixel past the text's advance for its cursor.
bool fits(const QFont& face, double points, const QString& text, qreal width) {
    QFont font = face;
    font.setPointSizeF(points);
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + 1 <= width;
}

}  // namespace

double fittedPoints(const QFont& face, const QString& text, qreal width) {
    const double points = face.pointSizeF();
    if (fits(face, points, text, width)) {
        return points;
    }
    // An entry too long even for the floor would otherwise be measured at every size.
    if (!fits(face, kFloorPoints, text, width)) {
        return kFloorPoints;
    }
    // Down from the quarter point below the face's size.
    for (double step = std::ceil(points / kStep) - 1; step * kStep > kFloorPoints; --step) {
        if (fits(face, step * kStep, text, width)) {
            return step * kStep;
        }
    }
    return kFloorPoints;
}

}  // namespace quil::controls
