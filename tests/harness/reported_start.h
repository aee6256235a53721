// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"

namespace quil::harness {

// A helper server that writes one line on a descriptor it is given once it takes clients: Xvfb
// its display number (-displayfd), dbus-daemon its address (--print-address).
struct ReportedStart {
    std::unique_ptr<ChildProcess> process;
    std::string line;  // without the newline
};

// Starts the command, which gets the number of a pipe's writing end, and waits for its line.
// Throws std::runtime_error, with the process's report, when the pipe closes before a whole
// line or none came within the timeout.
ReportedStart startReporting(
    const std::function<std::vector<std::string>(const std::string& fd)>& command,
    const std::vector<std::string>& environment, const std::string& logPath,
    std::chrono::milliseconds timeout);

}  // namespace quil::harness
