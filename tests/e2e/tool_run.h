#pragma once

#include <string>
#include <vector>

namespace quil::e2e {

struct ToolResult {
    int waitStatus = -1;  // -1 when the tool could not be started or did not finish in time
    std::string output;   // what it wrote to stdout; stderr is dropped
    bool succeeded() const { return waitStatus == 0; }
};

// Runs an X tool to its end with the given environment and reads its output through a pipe.
ToolResult runTool(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment);

}  // namespace quil::e2e
