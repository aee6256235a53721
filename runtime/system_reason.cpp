// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/system_reason.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace quil::runtime {

namespace {

bool isPlainC(std::string_view locale) {
    return locale == "C" || locale == "POSIX";
}

}  // namespace

void speakTheUsersLanguage() {
    const char* messages = std::setlocale(LC_MESSAGES, "");
    // Qt takes its language from LANGUAGE in every locale, the C library never in "C"; in
    // "C.UTF-8" it does.
    const char* language = std::getenv("LANGUAGE");
    if (messages != nullptr && isPlainC(messages) && language != nullptr && *language != '\0') {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    // Qt writes its words in UTF-8 whatever the locale's character set; the reasons too.
    bind_textdomain_codeset("libc", "UTF-8");
}

std::string systemReason(int error) {
    return std::strerror(error);
}

}  // namespace quil::runtime
