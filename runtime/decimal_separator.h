#pragma once

#include <string>
#include <string_view>

namespace quil::runtime {

// The decimal separator of the numeric locale that the environment names (LC_ALL, then
// LC_NUMERIC, then LANG); "." when none is set or the named locale is not installed.
std::string decimalSeparatorFromEnvironment();

// The decimal separator of the named locale, "." when it is not installed.
std::string decimalSeparatorOf(const std::string& localeName);

}  // namespace quil::runtime
