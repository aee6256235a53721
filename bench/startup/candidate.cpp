// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/candidate.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace quil::bench {

namespace {

// Parses a benchmark candidate from one line of text and edits environment lists. parseCandidate
// cuts the label off at the first '=' and uses isSetting to sort the leading words into settings
// and program. A setting has its '=' after a name and before any slash, so QT_X=/tmp is one and
// /opt/a=b/prog is a program path.
bool isSetting(const std::string& word) {
    const std::size_t equals = word.find('=');
    return equals != std::string::npos && equals > 0 && word.find('/') > equals;
}

}  // namespace

Candidate parseCandidate(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) {
        throw std::invalid_argument("--candidate needs LABEL=COMMAND, not \"" + text + "\"");
    }
    Candidate candidate{text.substr(0, equals), {}, {}};
    std::istringstream words(text.substr(equals + 1));
    std::string word;
    while (words >> word) {
        // Once the program is known, a word such as a=b is one of its arguments.
        if (candidate.argv.empty() && isSetting(word)) {
            candidate.environment.push_back(word);
        } else {
            candidate.argv.push_back(word);
        }
    }
    if (candidate.argv.empty()) {
        throw std::invalid_argument("--candidate \"" + text + "\" names no program");
    }
    return candidate;
}

void setVariable(std::vector<std::string>& environment, const std::string& entry) {
    // The '=' stays in the prefix so that LANG does not match LANGUAGE. The entry must contain
    // one: otherwise npos + 1 is 0, and the empty prefix matches the whole list.
    const std::string prefix = entry.substr(0, entry.find('=') + 1);
    std::erase_if(environment, [&prefix](const std::string& e) { return e.starts_with(prefix); });
    environment.push_back(entry);
}

}  // namespace quil::bench
