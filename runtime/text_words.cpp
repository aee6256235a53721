// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/text_words.h"

#include <algorithm>

namespace quil::runtime {

// Cuts the text at each space or newline and drops the empty pieces; a tab does not separate
// words.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t space = std::min(text.find_first_of(" \n"), text.size());
        if (space > 0) {
            words.push_back(text.substr(0, space));
        }
        // The min keeps the cut within the text when no separator follows the last word.
        text.remove_prefix(std::min(space + 1, text.size()));
    }
    return words;
}

}  // namespace quil::runtime
