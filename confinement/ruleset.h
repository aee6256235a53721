// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quil::confinement {

// What a folder (or a file) of the ruleset may be used for.
enum class Use {
    Read,     // read its files and list its folders
    Devices,  // Read, and write to and control the devices in it
    Write,    // Read, and make, change, remove and connect to files in it
    Connect,  // connect to the sockets in it, nothing else
};

struct PathRule {
    std::string path;
    Use use;
    bool operator==(const PathRule&) const = default;
};

// Everything the calculator may do with files and the network; what the ruleset names not, it
// may not do, as far as the running kernel can refuse it.
struct Ruleset {
    std::vector<PathRule> paths;
    std::vector<std::uint16_t> tcpPorts;  // the only ones it may connect to
};

// The places the calculator knows before it confines itself, and its environment.
struct Surroundings {
    std::string stateDirectory;
    std::string runtimeDirectory;
    // The value of an environment variable; "" where it is unset.
    std::function<std::string(std::string_view)> variable;
};

// The calculator's ruleset: reading the system folders and the user's font, fontconfig, cursor,
// compose, input method and Qt settings files; writing the state and runtime folders and
// fontconfig's cache; connecting to the display, the buses and the input method.
Ruleset calculatorRuleset(const Surroundings& surroundings);

// The folders in a D-Bus address's "unix:path=" sockets.
std::vector<std::string> socketFoldersOf(std::string_view busAddress);

// The TCP port of an X display named as "host:number", or 0 for a local display.
std::uint16_t displayTcpPort(std::string_view display);

}  // namespace quil::confinement
