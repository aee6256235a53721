// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quil::harness {

// "PATH=" and this process's PATH, or /usr/bin:/bin without one: the tools of a test's own
// environment are looked up where the test's are.
std::string pathVariable();

// The sanitizers' settings of this process (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS), for the
// programs a sanitizer build starts; asanExtra is added to ASAN_OPTIONS ("" or ":option=value").
std::vector<std::string> sanitizerVariables(const std::string& asanExtra = "");

// This process's own environment, "NAME=value".
std::vector<std::string> inheritedEnvironment();

}  // namespace quil::harness
