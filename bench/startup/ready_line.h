#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/startup/launched_process.h"

namespace quil::bench {

// The line a helper server writes on a pipe once it is ready (Xvfb its display number,
// dbus-daemon its address), without the newline; empty when none came within the timeout.
std::string readReadyLine(int fd, int timeoutMs);

// Starts a helper server that reports on a pipe once it is ready: argvFor gets the number of the
// pipe's writing end, as the server's option names it. The server goes to process and its line
// comes back (empty when none came within the timeout); throws when it cannot be started.
std::string startReporting(
    const std::function<std::vector<std::string>(const std::string&)>& argvFor,
    std::unique_ptr<LaunchedProcess>& process, int timeoutMs);

// This process's own environment, "NAME=value", for the helper servers.
std::vector<std::string> inheritedEnvironment();

}  // namespace quil::bench
