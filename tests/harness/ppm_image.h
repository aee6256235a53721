// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "tests/harness/xwd_image.h"

namespace quil::harness {

// Reads a binary PPM (P6) of 8 bits a channel, as grim writes it; nothing for anything else.
std::optional<Image> parsePpm(std::string_view ppm);

}  // namespace quil::harness
