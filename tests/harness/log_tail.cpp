// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/log_tail.h"

#include <fstream>
#include <iterator>

namespace quil::harness {

// Reads log files whole and cuts the last lines out of the text for failure messages.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lastLinesOf(const std::filesystem::path& log, std::size_t count) {
    std::string text = textOf(log);
    // Newlines at the end would otherwise count as empty lines.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    if (text.empty()) {
        return "(nothing)";
    }
    std::size_t start = text.size();
    for (std::size_t lines = 0; lines < count && start > 0; ++lines) {
        // Each round steps back to the newline before the last one found. For "a\nb\nc" and count
        // 2, start goes 5, 3, 1, and the text from 2 is "b\nc".
        const std::size_t newline = text.rfind('\n', start - 1);
        start = newline == std::string::npos ? 0 : newline;
    }
    return text.substr(start == 0 ? 0 : start + 1);
}

}  // namespace quil::harness
