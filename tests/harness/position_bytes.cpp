// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/position_bytes.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>

namespace quil::harness {

namespace {

// Builds, reads and decodes the bytes of position files. A place in pixels becomes twips, then two
// floats laid down byte by byte, so the result does not depend on the machine's byte order.
// placeIn goes the opposite way and refuses what is not a whole pixel.
void putFloat(Bytes& bytes, std::size_t offset, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        // Lowest byte first: 15.0 is 0x41700000 and is stored as 00 00 70 41.
        bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

std::optional<int> wholePixels(float twips) {
    const float pixels = twips / kTwipsPerPixel;
    // 1500 twips give 100 pixels, while 1510 give about 100.67 and are refused. Infinity equals
    // its own rounding, so it needs the finite check to stay out of the cast.
    if (!std::isfinite(pixels) || pixels != std::round(pixels)) {
        return std::nullopt;
    }
    return static_cast<int>(pixels);
}

}  // namespace

Bytes positionBytes(float left, float top, std::uint8_t filler, std::size_t length) {
    // The float at offset 9 takes bytes 9 to 12, so a shorter length is raised to 13.
    Bytes bytes(length < 13 ? 13 : length, filler);
    putFloat(bytes, 0, left);
    putFloat(bytes, 9, top);
    return bytes;
}

Bytes positionBytes(Point place, std::uint8_t filler, std::size_t length) {
    return positionBytes(static_cast<float>(place.x * kTwipsPerPixel),
                         static_cast<float>(place.y * kTwipsPerPixel), filler, length);
}

// Does not check the range: the caller makes sure that four bytes lie at the offset, as placeIn
// does by its length check.
float floatAt(const Bytes& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= std::uint32_t{bytes[offset + i]} << (8 * i);
    }
    return std::bit_cast<float>(bits);
}

std::optional<Point> placeIn(const Bytes& bytes) {
    if (bytes.size() < 13) {
        return std::nullopt;
    }
    const auto left = wholePixels(floatAt(bytes, 0));
    const auto top = wholePixels(floatAt(bytes, 9));
    if (!left || !top) {
        return std::nullopt;
    }
    return Point{*left, *top};
}

std::optional<Bytes> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty vector, unlike a file that cannot be opened.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quil::harness
