// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quil::app {

// The most descriptors the calculator holds at a time, with room to spare: its own files, the
// display's connection, Qt's event loop and every connection its socket may have open.
inline constexpr unsigned long kDescriptorsNeeded = 64;

// Whether the start may open as many descriptors as it needs: the soft limit is raised to the
// hard one where that is too low. "" when it may, else the line that says why it cannot start.
std::string descriptorShortage();

// From now on, memory that cannot be had ends the program with one line on stderr and status 1,
// where it would otherwise abort with a core dump or wait for ever for a thread that never ran.
void endWhenOutOfMemory();

// The line and the end for memory that cannot be had; `what` says for what, "" for nothing
// in particular. Removes the front socket first. Never returns.
[[noreturn]] void endOutOfMemory(const std::string& what);

}  // namespace quil::app
