// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <utility>

namespace quil::app {

// Works out which decimal separator the user's environment asks for. The environment's values are
// reduced to one locale name, the C library is asked for that locale's radix character, and the
// answer is replaced by "." if it could be mistaken for part of a number.
std::string numericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
    for (const char* value : {lcAll, lcNumeric, lang}) {
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

std::string decimalSeparatorOf(const std::string& localeName) {
    // A locale object of its own: the process-wide C locale is never consulted or changed.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0)) {
        return ".";
    }
    // Copied into a string before freelocale, because the returned pointer belongs to the locale
    // and must not be used after it is freed.
    std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    return usableSeparator(std::move(separator));
}

std::string usableSeparator(std::string separator) {
    const bool readsAsNumber =
        separator.empty() || separator.find_first_of("0123456789+-Ee") != std::string::npos;
    return readsAsNumber ? "." : separator;
}

std::string decimalSeparatorFromEnvironment() {
    return decimalSeparatorOf(
        numericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}

}  // namespace quil::app
