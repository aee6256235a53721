// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/translatable_text.h"

namespace quil::engine {

// How many decimals equals rounds a result to, the "#"s of the pattern "0.########". The
// manual page, the metainfo (both languages) and the package description say "eight
// decimals" too.
inline constexpr std::size_t kPatternDecimals = 8;

// Reads the number at the start of the text: an optional sign, digits with at most one ".",
// and an optional exponent ("E" or "e", an optional sign, digits). Whatever follows is ignored;
// a text that starts with no number gives 0. "." is the decimal point in every locale. A number
// too large for a double gives plus or minus infinity, one too small gives zero.
double leadingNumber(std::string_view text);

// The general text of a double: at most 15 significant digits without trailing zeros, the
// given decimal separator, no digit grouping. Exponent form ("1E+16", "1,5E-07") when the
// decimal exponent is below -4 or at least 15. Negative zero shows as "0".
std::string numberToText(double value, std::string_view separator);

// The value in the pattern "0.########": at least one digit before the separator and at most
// eight rounded digits after it (trailing zeros and a bare separator are left out). The value is
// rounded from its exact binary expansion, ties away from zero.
std::string patternText(double value, std::string_view separator);

// Reads back a text in the form patternText writes, with the same separator.
double patternTextToDouble(std::string_view text, std::string_view separator);

// The short description of the arithmetic error that produced a value that is not finite:
// "Overflow", or "Invalid operation" for a result that is no number.
runtime::TranslatableText arithmeticErrorDescription(double failedResult);

}  // namespace quil::engine
