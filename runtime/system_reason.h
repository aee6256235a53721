#pragma once

#include <string>

namespace quil::runtime {

// Lets the C library speak the user's language from here on: its descriptions of system errors
// come in the language of LC_MESSAGES (or LANGUAGE), written in the character set of LC_CTYPE.
// Qt sets the whole locale when the application object is made; what is reported before that,
// the command line's answer and the single-instance check, needs this first.
void speakTheUsersLanguage();

// The C library's description of an errno, in the user's language once speakTheUsersLanguage has
// run (and in a Polish locale that is installed, with the C library's Polish messages).
std::string systemReason(int error);

}  // namespace quil::runtime
