// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quil::runtime {

// The user's state directory: xdgStateHome when it is an absolute path, else home followed by
// "/.local/state" when home is an absolute path, else "" (unknown). Either may be null.
std::string stateDirectoryFrom(const char* xdgStateHome, const char* home);

// stateDirectoryFrom with $XDG_STATE_HOME and $HOME; where that gives none, with the home
// directory of the user's entry in the password database.
std::string stateDirectory();

// Creates the directory and every missing parent, each with mode 0700 (less the umask), like
// "mkdir -p". True when path is then a directory, also when it already was one; "" is true.
// Else errno says why (ENOTDIR: something other than a directory is in the way) and failedAt,
// when given, names the level that failed. The levels it made are added to made, when given,
// parents first.
bool makeDirectories(const std::string& path, std::vector<std::string>* made = nullptr,
                     std::string* failedAt = nullptr);

// Removes again the directories makeDirectories made, deepest first, where they are still empty.
void removeMadeDirectories(const std::vector<std::string>& made);

}  // namespace quil::runtime
