#pragma once

#include <string>
#include <vector>

namespace quil::bench {

// The line a helper server writes on a pipe once it is ready (Xvfb its display number,
// dbus-daemon its address), without the newline; empty when none came within the timeout.
std::string readReadyLine(int fd, int timeoutMs);

// This process's own environment, "NAME=value", for the helper servers.
std::vector<std::string> inheritedEnvironment();

}  // namespace quil::bench
