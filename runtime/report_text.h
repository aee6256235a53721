// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace quil::runtime {

// A path or text quoted in a line on stderr, kept on that one line: newline, tab and carriage
// return become \n, \t and \r, every other control character C-style octal (\033; the C1
// controls U+0080 to U+009F byte by byte, \302\233), and a backslash doubles, so that the quoted
// bytes can be told apart. So does every byte that belongs to no UTF-8 character. Other
// characters stay.
std::string reportText(std::string_view text);

// A message of Qt's for stderr, escaped as reportText does, but for the lines Qt continues it
// on: a newline followed by a tab starts a line of its own, indented by its tabs. Every other
// newline, as one in a quoted path, stays escaped, so that no line can pass for one of its own.
// Ends in a newline.
std::string reportLines(std::string_view text);

}  // namespace quil::runtime
