// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quil::harness {

// "needs locales-all (the locale NAME)" for the first locale the C library cannot load, empty
// when it loads all: the reason a test in a language of its own gives when it skips.
std::string missingLocale(const std::vector<std::string>& locales);

}  // namespace quil::harness
