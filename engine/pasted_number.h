// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "engine/keys.h"

namespace quil::engine {

// The keys that type a pasted text, when it is a number a user could type: digits, at most one
// decimal separator ("," or ".") after a digit, and a leading "-" only on an empty display, the
// one place where the minus key starts a negative number. Spaces and line ends around the number
// are dropped. Empty when the text is no such number.
std::vector<const Key*> pastedKeys(std::string_view text, bool displayEmpty);

}  // namespace quil::engine
