// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/xwd_image.h"

#include <algorithm>
#include <bit>

namespace quil::harness {

namespace {

// The XWD header: 25 big-endian 32-bit fields, then the window name and the colour map.
enum Field : std::size_t {
    // The values count fields, not bytes: kWidth = 4 lies at byte 16. The header size stored in
    // the file includes the window name.
    kHeaderSize = 0,
    kFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColourCount = 19,
    kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColourEntrySize = 12;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast keeps a byte above 0x7f from being sign-extended over the others. The bytes 00
        // 00 04 00 give 1024.
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

std::uint32_t pixelValue(std::string_view bytes, std::size_t at, std::size_t size, bool msbFirst) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Takes the most significant byte first in either order: 33 22 11 with the least
        // significant byte first gives 0x112233.
        const auto byte = static_cast<std::uint8_t>(bytes[at + (msbFirst ? i : size - 1 - i)]);
        value = value << 8 | byte;
    }
    return value;
}

std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
    // Pixel 0x112233 with mask 0x00ff00 gives 0x22. A zero mask would mean a shift by 32, which is
    // undefined for this type. The value is not scaled, so only a mask of eight bits fills a byte.
    return mask == 0 ? 0 : (pixel & mask) >> std::countr_zero(mask);
}

}  // namespace

std::optional<Image> parseXwd(std::string_view dump) {
    // The field reads below do not check bounds themselves; this covers all 25 fields.
    if (dump.size() < kFieldCount * 4) {
        return std::nullopt;
    }
    const auto field = [&](Field f) { return bigEndian32(dump, f * 4); };
    const std::size_t bytesPerPixel = field(kBitsPerPixel) / 8;
    const std::size_t width = field(kWidth);
    const std::size_t height = field(kHeight);
    const std::size_t stride = field(kBytesPerLine);
    // The pixels follow the colour map: a header of 104 bytes and 256 colours put them at 104 +
    // 256 * 12 = 3176.
    const std::size_t dataAt = field(kHeaderSize) + field(kColourCount) * kColourEntrySize;
    // Rows may be padded, so the stride may exceed the pixels' bytes but not fall short of them. A
    // dump that was cut off is refused here, before the loop reads it.
    if (field(kFormat) != kZPixmap || (bytesPerPixel != 3 && bytesPerPixel != 4) ||
        stride < width * bytesPerPixel || dump.size() < dataAt + stride * height) {
        return std::nullopt;
    }
    const bool msbFirst = field(kByteOrder) != 0;
    Image image{static_cast<int>(width), static_cast<int>(height), {}};
    image.pixels.reserve(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t pixel =
                pixelValue(dump, dataAt + y * stride + x * bytesPerPixel, bytesPerPixel, msbFirst);
            // Packs to 0xRRGGBB, whatever places the masks give the colours in the dump.
            image.pixels.push_back(channel(pixel, field(kRedMask)) << 16 |
                                   channel(pixel, field(kGreenMask)) << 8 |
                                   channel(pixel, field(kBlueMask)));
        }
    }
    return image;
}

Image crop(const Image& image, const Rect& area) {
    Image part{area.width, area.height, {}};
    // The area's sizes must not be negative: the casts would turn them into huge numbers.
    part.pixels.reserve(static_cast<std::size_t>(area.width) *
                        static_cast<std::size_t>(area.height));
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // Points outside the image become 0 (black), so the result has the area's full size
            // even when it hangs over an edge.
            const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
            part.pixels.push_back(inside ? image.at({x, y}) : 0);
        }
    }
    return part;
}

void paste(Image& image, const Image& part, Point at) {
    // Starts behind the rows and columns that would land above or left of the image: with at.x =
    // -3 the part's column 3 goes to column 0. A part wholly outside changes nothing.
    for (int y = std::max(0, -at.y); y < part.height && at.y + y < image.height; ++y) {
        for (int x = std::max(0, -at.x); x < part.width && at.x + x < image.width; ++x) {
            image
                .pixels[static_cast<std::size_t>(at.y + y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(at.x + x)] = part.at({x, y});
        }
    }
}

}  // namespace quil::harness
