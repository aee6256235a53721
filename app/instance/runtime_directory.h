#pragma once

#include <string>

namespace quil::app {

// The user's private runtime directory, where the lock and the socket lie; "" when there is
// none. A relative XDG_RUNTIME_DIR is not a valid one: it is dropped from the environment, as
// though unset, so neither Qt nor this program makes anything under the working directory.
std::string runtimeDirectory();

}  // namespace quil::app
