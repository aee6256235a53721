// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "tests/harness/geometry.h"

namespace quil::harness {

// A screenshot as 0xRRGGBB values, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(Point p) const {
        return pixels[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(p.x)];
    }
    bool operator==(const Image&) const = default;
};

// Failure messages show the size, not every pixel.
inline void PrintTo(const Image& image, std::ostream* out) {
    *out << image.width << "x" << image.height << " image";
}

// Reads what "xwd" writes for a ZPixmap of 24 or 32 bits per pixel with true colour; nothing
// for any other dump.
std::optional<Image> parseXwd(std::string_view dump);

// The part of the image inside the rectangle; black where the rectangle leaves the image.
Image crop(const Image& image, const Rect& area);

// Lays the part over the image with its upper-left corner at the point, clipped to the image.
void paste(Image& image, const Image& part, Point at);

}  // namespace quil::harness
