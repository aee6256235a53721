// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/pasted_number.h"

namespace quil::engine {

namespace {

// Only these four characters are trimmed; any other kind of space stays and makes the paste fail.
constexpr std::string_view kSpace = " \t\r\n";

// A text of nothing but spaces comes back empty, which isUnsignedNumber refuses.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Digits, then at most one separator with digits or nothing after it.
bool isUnsignedNumber(std::string_view text) {
    // Splits at the first separator, so a second one lands in the fraction and fails the digit
    // test: "1,2,3" is refused. "5," passes, ",5" does not, as the comma key ignores an empty
    // display.
    const auto separator = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
    const auto digitsOnly = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !whole.empty() && digitsOnly(whole) && digitsOnly(fraction);
}

}  // namespace

std::vector<const Key*> pastedKeys(std::string_view text, bool displayEmpty) {
    const std::string_view number = trimmed(text);
    const bool negative = number.starts_with('-');
    if ((negative && !displayEmpty) || !isUnsignedNumber(number.substr(negative ? 1 : 0))) {
        return {};
    }
    std::vector<const Key*> pressed;
    for (const char c : number) {
        // The checks above leave only digits, a separator and a leading minus, all of which have a
        // key, so no null pointer is stored.
        pressed.push_back(typedKey(c));
    }
    return pressed;
}

}  // namespace quil::engine
