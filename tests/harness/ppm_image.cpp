// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/ppm_image.h"

#include <cctype>
#include <charconv>

namespace quil::harness {

namespace {

// The next number of the header after any whitespace; moves the position past it.
std::optional<int> headerNumber(std::string_view ppm, std::size_t& at) {
    // isspace needs a value in the range of unsigned char, and a plain char may be negative.
    while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at])) != 0) {
        ++at;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(ppm.data() + at, ppm.data() + ppm.size(), value);
    // from_chars skips no whitespace itself, hence the loop above, and reports an error when no
    // number starts here.
    if (error != std::errc{} || end == ppm.data() + at) {
        return std::nullopt;
    }
    at = static_cast<std::size_t>(end - ppm.data());
    return value;
}

}  // namespace

std::optional<Image> parsePpm(std::string_view ppm) {
    if (!ppm.starts_with("P6")) {
        return std::nullopt;
    }
    // Just past "P6"; each headerNumber call moves it on.
    std::size_t at = 2;
    const auto width = headerNumber(ppm, at);
    const auto height = headerNumber(ppm, at);
    const auto maximum = headerNumber(ppm, at);
    // One whitespace character ends the header.
    ++at;
    // A missing number ends the test before it is dereferenced. The sizes must be positive, as
    // from_chars also takes a minus sign. For "P6 2 1 255\n" the pixels start at 11 and need 2 * 1
    // * 3 bytes, so 17 in all; bytes beyond that are ignored.
    if (!width || !height || maximum != 255 || *width <= 0 || *height <= 0 ||
        ppm.size() <
            at + static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 3) {
        return std::nullopt;
    }
    Image image{*width, *height, {}};
    image.pixels.reserve(static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height));
    for (std::size_t i = 0; i < image.pixels.capacity(); ++i, at += 3) {
        const auto channel = [&](std::size_t k) {
            return std::uint32_t{static_cast<std::uint8_t>(ppm[at + k])};
        };
        // Red, green and blue are packed as 0xRRGGBB: the bytes FF E0 C0 become 0xFFE0C0.
        image.pixels.push_back(channel(0) << 16 | channel(1) << 8 | channel(2));
    }
    return image;
}

}  // namespace quil::harness
