#pragma once

#include <string>

namespace quil::app {

// The user's private runtime directory, where the single-instance lock lies; "" when there is
// none.
std::string runtimeDirectory();

}  // namespace quil::app
