#pragma once

#include <string>
#include <string_view>

namespace quil::runtime {

// A path or text quoted in a line on stderr, kept on that one line: newline, tab and carriage
// return become \n, \t and \r, every other control byte C-style octal (\033), and a backslash
// doubles, so that the quoted bytes can be told apart. Other bytes, UTF-8 included, stay.
std::string reportText(std::string_view text);

}  // namespace quil::runtime
