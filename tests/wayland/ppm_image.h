#pragma once

#include <optional>
#include <string_view>

#include "tests/e2e/xwd_image.h"

namespace quil::wayland {

using e2e::Image;

// Reads a binary PPM (P6) of 8 bits a channel, as grim writes it; nothing for anything else.
std::optional<Image> parsePpm(std::string_view ppm);

}  // namespace quil::wayland
