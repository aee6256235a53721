// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quil::app {

// Where the user has no session bus, libdbus would start one through dbus-launch when Qt first
// asks for it: a dbus-daemon that outlives the calculator. The address is then set to one that
// connects nowhere, so that none is started. Must run before any thread does.
void startNoSessionBus();

// Whether a session bus is there to be found: the address is set and not empty, or the runtime
// directory (absolute) holds the socket "bus" that libdbus looks for without one. Either may be
// null.
bool hasSessionBus(const char* address, const char* runtimeDirectory);

}  // namespace quil::app
