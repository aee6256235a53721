// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/environment.h"

#include <cstdlib>
#include <string_view>

// Builds "NAME=value" entries from this process's environment, for the programs that tests start.
// The functions give the PATH entry, the sanitizer settings or a copy of everything. They only
// read the environment and share no other state.
extern char** environ;

namespace quil::harness {

std::string pathVariable() {
    const char* path = std::getenv("PATH");
    return std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin");
}

std::vector<std::string> sanitizerVariables(const std::string& asanExtra) {
    std::vector<std::string> variables;
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) {
            // A variable that is not set gives no entry, so asanExtra only extends an ASAN_OPTIONS
            // that exists.
            const bool asan = std::string_view(name) == "ASAN_OPTIONS";
            variables.push_back(std::string(name) + "=" + value + (asan ? asanExtra : ""));
        }
    }
    return variables;
}

std::vector<std::string> inheritedEnvironment() {
    std::vector<std::string> result;
    // The array has no length; a null pointer ends it.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        result.emplace_back(*entry);
    }
    return result;
}

}  // namespace quil::harness
