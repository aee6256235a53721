// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quil::harness {

// A program a test group runs and the Debian package that brings it.
struct NeededTool {
    std::string program;  // a name looked up on PATH, or the absolute path of a file
    std::string package;
};

// "needs PACKAGE (PROGRAM)" for the first tool that is not there, empty when all are: the reason
// a test gives when it skips, as in a build daemon, which has no display server.
std::string missingTool(const std::vector<NeededTool>& tools);

}  // namespace quil::harness
