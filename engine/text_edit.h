// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace quil::engine {

// Every occurrence of `from` replaced by `to`, compared byte for byte.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The text without its last character; a UTF-8 character of several bytes goes as a whole.
std::string withoutLastCharacter(std::string_view text);

}  // namespace quil::engine
