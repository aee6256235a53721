// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

namespace quil::harness {

// Whole-number points and rectangles that tests add, subtract, compare and print as "(x, y)".
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

inline std::ostream& operator<<(std::ostream& out, Point p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Integer division drops the half: x = 10 with width 5 gives 12, since 5 / 2 is 2.
    Point centre() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace quil::harness
