// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "tests/harness/geometry.h"

namespace quil::harness {

using Bytes = std::vector<std::uint8_t>;

// The calculator keeps its place in twips, 15 to the pixel.
inline constexpr int kTwipsPerPixel = 15;

// A position file: the left edge as a little-endian float at offset 0, the top edge at offset 9,
// every other byte the filler, the given length (at least 13).
Bytes positionBytes(float left, float top, std::uint8_t filler = 0, std::size_t length = 13);

// The same for a place in whole pixels.
Bytes positionBytes(Point place, std::uint8_t filler = 0, std::size_t length = 13);

// The little-endian float at the offset.
float floatAt(const Bytes& bytes, std::size_t offset);

// The place the file holds, as whole pixels; nothing when it is too short or not whole pixels.
std::optional<Point> placeIn(const Bytes& bytes);

std::optional<Bytes> readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace quil::harness
