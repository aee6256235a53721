// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace quil::app {

bool hasSessionBus(const char* address, const char* runtimeDirectory) {
    if (address != nullptr && address[0] != '\0') {
        return true;
    }
    if (runtimeDirectory == nullptr || runtimeDirectory[0] != '/') {
        return false;
    }
    struct stat status {};
    const std::string socket = std::string(runtimeDirectory) + "/bus";
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

void startNoSessionBus() {
    if (!hasSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) {
        // libdbus knows no such transport: the connection fails at once, and nothing is launched.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
}

}  // namespace quil::app
