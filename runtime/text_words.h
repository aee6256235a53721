// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

namespace quil::runtime {

// The words of a line of a kernel's text file (/proc): what lies between runs of spaces and
// newlines. The words point into the text.
std::vector<std::string_view> wordsOf(std::string_view text);

}  // namespace quil::runtime
