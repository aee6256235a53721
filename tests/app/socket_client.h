#pragma once

#include <string>
#include <string_view>

#include "app/unique_fd.h"

// A test's own end of a connection to the front socket, for saying what a second start would not.
namespace quil::app::test {

// Connects, sends the bytes and, when `finished`, shuts the sending side; invalid when no
// connection could be made.
UniqueFd sendRaw(const std::string& path, std::string_view bytes, bool finished = true);

// Whether the other end has closed the connection by now (end of file, or reset).
bool closedByPeer(int fd);

}  // namespace quil::app::test
