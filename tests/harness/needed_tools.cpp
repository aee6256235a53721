// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/needed_tools.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace quil::harness {

namespace {

bool present(const std::string& program) {
    // A path names a file that must be there: a program, or a plugin the program loads.
    if (program.find('/') != std::string::npos) {
        return ::access(program.c_str(), R_OK) == 0;
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string missingTool(const std::vector<NeededTool>& tools) {
    for (const NeededTool& tool : tools) {
        if (!present(tool.program)) {
            return "needs " + tool.package + " (" + tool.program + ")";
        }
    }
    return {};
}

}  // namespace quil::harness
