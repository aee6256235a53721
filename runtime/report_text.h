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

}  // namespace quil::runtime
