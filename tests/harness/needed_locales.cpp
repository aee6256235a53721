// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/needed_locales.h"

#include <locale.h>

namespace quil::harness {

// Loads each locale in all its categories and frees it again, stopping at the first that fails to
// name it in the reason; the process's current locale is not changed.
std::string missingLocale(const std::vector<std::string>& locales) {
    for (const std::string& name : locales) {
        const locale_t loaded = ::newlocale(LC_ALL_MASK, name.c_str(), nullptr);
        if (loaded == nullptr) {
            return "needs locales-all (the locale " + name + ")";
        }
        ::freelocale(loaded);
    }
    return {};
}

}  // namespace quil::harness
