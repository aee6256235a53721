// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace quil::harness {

struct ToolResult {
    int waitStatus = -1;  // -1 when the tool could not be started or did not finish in time
    std::string output;   // what it wrote to stdout; stderr is dropped
    bool succeeded() const { return waitStatus == 0; }
};

// Runs a tool to its end with the given environment and reads its output through a pipe; a
// tool still running at the timeout is killed.
ToolResult runTool(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment,
                   std::chrono::seconds timeout = std::chrono::seconds{20});

}  // namespace quil::harness
