// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace quil::harness {

// The whole text of a file, empty when it cannot be read.
std::string textOf(const std::filesystem::path& file);

// The last lines of a log, for a failure message that says what a server or window manager
// wrote last; "(nothing)" for an empty or missing log.
std::string lastLinesOf(const std::filesystem::path& log, std::size_t count = 25);

}  // namespace quil::harness
