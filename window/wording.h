// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "runtime/translatable_text.h"

namespace quil::window {

// A text of the libraries without Qt in the user's language, as the installed catalogue has it.
std::string inTheUsersLanguage(const runtime::TranslatableText& text);

}  // namespace quil::window
