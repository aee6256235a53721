/*
 * Reports the first needed tool that cannot be run, together with its package, or an empty string
 * when none is missing. Names with a slash are tested as given; others are sought in the PATH
 * folders.
 */
#include "tests/support/needed_tools.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace quil::support {

namespace {

bool runnable(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return ::access(program.c_str(), X_OK) == 0;
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // Empty PATH entries are skipped rather than read as the current folder.
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string missingTool(const std::vector<NeededTool>& tools) {
    for (const NeededTool& tool : tools) {
        if (!runnable(tool.program)) {
            return "needs " + tool.package + " (" + tool.program + ")";
        }
    }
    return {};
}

}  // namespace quil::support
