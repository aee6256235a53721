// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace quil::controls {

// The smallest size the display goes down to. At it the widest text the calculator can show as
// a result, a sign, fifteen digits, the separator and an exponent such as "E+308", fits the
// display with ground to spare; only a longer entry is cut, at its start.
inline constexpr double kFloorPoints = 14.25;

// The point size to draw the text in so that it fits the width, in pixels: the face's own size
// when it fits there, else the largest size below it, in quarter points down to the floor, that
// fits; the floor when none does.
double fittedPoints(const QFont& face, const QString& text, qreal width);

}  // namespace quil::controls
