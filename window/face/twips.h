// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <cmath>

namespace quil::face {

// Places and sizes are kept in twips, 1440 to the inch, and turned into pixels with the screen's
// logical dots per inch, each value rounded to whole pixels on its own.
inline constexpr double kTwipsPerInch = 1440.0;

struct Dpi {
    double x = 96.0;
    double y = 96.0;
};

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

inline int toPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

// The same, not rounded.
inline double toPixelsExactly(double twips, double dpi) {
    return twips * dpi / kTwipsPerInch;
}

inline double toTwips(double pixels, double dpi) {
    return pixels * kTwipsPerInch / dpi;
}

inline QRect toPixels(const TwipsRect& place, Dpi dpi) {
    return {toPixels(place.left, dpi.x), toPixels(place.top, dpi.y), toPixels(place.width, dpi.x),
            toPixels(place.height, dpi.y)};
}

}  // namespace quil::face
