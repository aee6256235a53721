// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quil::bench {

// One program to start, under a name for the table.
struct Candidate {
    std::string name;
    std::vector<std::string> argv;
    std::vector<std::string> environment;  // "NAME=value", over the common settings
};

// Reads "LABEL=[NAME=value ...] PROGRAM [ARGUMENT ...]", words split at spaces. Throws
// std::invalid_argument when the label or the program is missing.
Candidate parseCandidate(const std::string& text);

// Puts "NAME=value" into an environment list in place of any entry of that name: getenv() would
// take the first of two.
void setVariable(std::vector<std::string>& environment, const std::string& entry);

}  // namespace quil::bench
