// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace quil::app {

// The decimal separator of the numeric locale that the environment names (LC_ALL, then
// LC_NUMERIC, then LANG); "." when none is set or the named locale is not installed.
std::string decimalSeparatorFromEnvironment();

// The decimal separator of the named locale, "." when it is not installed.
std::string decimalSeparatorOf(const std::string& localeName);

// The separator itself, or "." for one that would read as part of a number: empty, or with a
// digit, a sign or an exponent letter in it.
std::string usableSeparator(std::string separator);

// The locale that decides numbers: the first of LC_ALL, LC_NUMERIC and LANG that is set and
// not empty, else "C". Any may be null.
std::string numericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

}  // namespace quil::app
