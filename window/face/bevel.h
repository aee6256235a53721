// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRgb>

class QPainter;

namespace quil::face {

// A two-pixel three-dimensional edge drawn inside a rectangle: each ring has a top-left and a
// bottom-right colour, and the bottom-right colour takes the two shared corners. Each ring is a
// whole number of device pixels wide, the same on all four sides, at any device pixel ratio.
struct Bevel {
    QRgb outerTopLeft;
    QRgb outerBottomRight;
    QRgb innerTopLeft;
    QRgb innerBottomRight;
};

inline constexpr Bevel kRaised{0xFFFFFF, 0x000000, 0xDFDFDF, 0x808080};
inline constexpr Bevel kPressed{0x000000, 0xFFFFFF, 0x808080, 0xDFDFDF};
inline constexpr Bevel kSunken{0x808080, 0xFFFFFF, 0x000000, 0xDFDFDF};
// The raised edge of a window's fixed dialog frame.
inline constexpr Bevel kDialogFrame{0xDFDFDF, 0x000000, 0xFFFFFF, 0x808080};
inline constexpr int kBevelWidth = 2;

void drawBevel(QPainter& painter, const QRect& rect, const Bevel& bevel);

}  // namespace quil::face
