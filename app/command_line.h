// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>

namespace quil::app {

enum class CommandAction { Run, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    std::string error;     // what was refused, for Refuse
    bool confined = true;  // false after --no-confinement
};

// Reads the command line after the program name. The calculator's own options are --help,
// --version and --no-confinement; Qt's own options (-platform NAME, -display NAME, -style=NAME and
// the rest Qt takes) pass, with their values, and are left for Qt to read. Anything else is
// refused. Read in order, the first argument that decides (--help, --version or one refused)
// decides.
CommandLine parseCommandLine(std::span<const char* const> arguments);
// The same for main's arguments.
CommandLine parseCommandLine(int argc, char* argv[]);

std::string usageText();
std::string helpText();
std::string versionText();

// Answers --help, --version and a refused command line before anything else starts: prints the
// answer and returns the exit status (0, 1 when the answer could not be written, 2 for a refused
// command line); nothing when the calculator is to run.
std::optional<int> answerCommandLine(const CommandLine& commandLine);

}  // namespace quil::app
