#include "runtime/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

namespace quil::runtime {

namespace {

std::string numericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

}  // namespace

std::string decimalSeparatorOf(const std::string& localeName) {
    // A locale object of its own: the process-wide C locale is never consulted or changed.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0)) {
        return ".";
    }
    std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    return separator.empty() ? "." : separator;
}

std::string decimalSeparatorFromEnvironment() {
    return decimalSeparatorOf(numericLocaleName());
}

}  // namespace quil::runtime
