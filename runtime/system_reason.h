// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quil::runtime {

// Lets the C library speak the user's language from here on, as Qt chooses it: its descriptions
// of system errors come in the language of LC_MESSAGES, or of LANGUAGE, in UTF-8. Runs before
// anything is reported, and again once the application object has set the locale anew.
void speakTheUsersLanguage();

// The C library's description of an errno, in the user's language once speakTheUsersLanguage has
// run (and in a Polish locale that is installed, with the C library's Polish messages).
std::string systemReason(int error);

}  // namespace quil::runtime
