// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confinement/ruleset.h"

#include <charconv>
#include <cstddef>

namespace quil::confinement {

namespace {

// X display n listens on TCP port 6000 + n.
constexpr std::uint16_t kFirstXPort = 6000;

// A rule covers all that lies beneath a folder. Those a system lacks, such as /libx32 on many, are
// left out when the rules are applied.
constexpr std::string_view kSystemFolders[] = {
    "/usr",          "/etc", "/lib", "/lib32", "/lib64", "/libx32", "/var/cache/fontconfig",
    "/var/lib/dbus",  // the machine's id, which D-Bus reads
    "/proc",         "/sys",
};

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

// Callers pass absolute paths only, so a slash is found: "/run/bus" gives "/run", and "/bus" gives
// "/" rather than an empty string.
std::string parentOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

// Empty and relative entries are dropped: "/a::b:/c" gives "/a" and "/c".
std::vector<std::string> splitList(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (isAbsolute(entry)) {
            entries.emplace_back(entry);
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return entries;
}

// D-Bus escapes a byte of an address value as %xx.
std::string unescaped(std::string_view value) {
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        unsigned byte = 0;
        // Both digits must be present and hexadecimal, else the percent sign stays as it is: "%2c"
        // becomes a comma, "%4g" stays three characters.
        if (value[at] == '%' && at + 2 < value.size() &&
            std::from_chars(value.data() + at + 1, value.data() + at + 3, byte, 16).ptr ==
                value.data() + at + 3) {
            text += static_cast<char>(byte);
            at += 2;
        } else {
            text += value[at];
        }
    }
    return text;
}

// An XDG base folder: the variable's value where it is absolute, else the home's default.
std::string baseFolder(const Surroundings& surroundings, std::string_view name,
                       std::string_view fallback) {
    const std::string value = surroundings.variable(name);
    if (isAbsolute(value)) {
        return value;
    }
    const std::string home = surroundings.variable("HOME");
    // With no absolute home the result is empty, which addUnder takes as nothing to add; it would
    // otherwise make a path from the root, such as "/fonts".
    return isAbsolute(home) ? home + "/" + std::string(fallback) : std::string();
}

// Gathers the rules and drops paths that are not absolute, the empty one of an unset variable too,
// so the functions below can hand over environment values unchecked.
class RuleCollector {
  public:
    void add(const std::string& path, Use use) {
        if (isAbsolute(path)) {
            ruleset_.paths.push_back({path, use});
        }
    }
    void addUnder(const std::string& folder, std::string_view name, Use use) {
        if (!folder.empty()) {
            add(folder + "/" + std::string(name), use);
        }
    }
    void addAll(const std::vector<std::string>& paths, Use use) {
        for (const std::string& path : paths) {
            add(path, use);
        }
    }
    Ruleset take() { return std::move(ruleset_); }
    Ruleset& ruleset() { return ruleset_; }

  private:
    Ruleset ruleset_;
};

void addSystem(RuleCollector& rules, const Surroundings& surroundings) {
    for (const std::string_view folder : kSystemFolders) {
        rules.add(std::string(folder), Use::Read);
    }
    rules.add("/dev", Use::Devices);
    for (const char* list : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XCURSOR_PATH", "QT_PLUGIN_PATH",
                             "FONTCONFIG_PATH"}) {
        rules.addAll(splitList(surroundings.variable(list)), Use::Read);
    }
    rules.add(surroundings.variable("FONTCONFIG_FILE"), Use::Read);
}

void addUsersFiles(RuleCollector& rules, const Surroundings& surroundings) {
    const std::string home =
        isAbsolute(surroundings.variable("HOME")) ? surroundings.variable("HOME") : std::string();
    const std::string data = baseFolder(surroundings, "XDG_DATA_HOME", ".local/share");
    const std::string config = baseFolder(surroundings, "XDG_CONFIG_HOME", ".config");
    for (const std::string_view name : {"fonts", "icons"}) {
        rules.addUnder(data, name, Use::Read);
    }
    for (const std::string_view name : {"fontconfig", "ibus", "QtProject"}) {
        rules.addUnder(config, name, Use::Read);
    }
    for (const std::string_view name : {".fonts", ".fonts.conf", ".fonts.conf.d", ".icons"}) {
        rules.addUnder(home, name, Use::Read);
    }
    const std::string authority = surroundings.variable("XAUTHORITY");
    // A usable XAUTHORITY replaces the home's file rather than adding to it; unset or relative, it
    // falls back to that file. XCOMPOSEFILE below works alike.
    if (isAbsolute(authority)) {
        rules.add(authority, Use::Read);
    } else {
        rules.addUnder(home, ".Xauthority", Use::Read);
    }
    const std::string compose = surroundings.variable("XCOMPOSEFILE");
    if (isAbsolute(compose)) {
        rules.add(compose, Use::Read);
    } else {
        rules.addUnder(home, ".XCompose", Use::Read);
    }
}

void addWritable(RuleCollector& rules, const Surroundings& surroundings) {
    // confineCalculator makes the state folder first. The other two get no rule if they are
    // missing when the rules are applied.
    rules.add(surroundings.stateDirectory, Use::Write);
    rules.add(surroundings.runtimeDirectory, Use::Write);
    rules.addUnder(baseFolder(surroundings, "XDG_CACHE_HOME", ".cache"), "fontconfig", Use::Write);
}

void addSockets(RuleCollector& rules, const Surroundings& surroundings) {
    // Connect gives a right only from ABI 9 on; on older kernels these rules come to nothing and
    // Landlock does not limit connecting to socket files.
    rules.add("/tmp/.X11-unix", Use::Connect);
    for (const char* bus : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "IBUS_ADDRESS"}) {
        rules.addAll(socketFoldersOf(surroundings.variable(bus)), Use::Connect);
    }
    const std::string wayland = surroundings.variable("WAYLAND_DISPLAY");
    // A bare name such as wayland-0 has no folder to take and adds no rule here.
    if (isAbsolute(wayland)) {
        rules.add(parentOf(wayland), Use::Connect);
    }
    // Where the accessibility bus and the input method put their sockets when there is no
    // runtime folder.
    const std::string cache = baseFolder(surroundings, "XDG_CACHE_HOME", ".cache");
    for (const std::string_view name : {"at-spi", "ibus"}) {
        rules.addUnder(cache, name, Use::Connect);
    }
    // A local display gives 0 and the port list stays empty, so from ABI 4 on every TCP connection
    // is refused.
    if (const std::uint16_t port = displayTcpPort(surroundings.variable("DISPLAY")); port != 0) {
        rules.ruleset().tcpPorts.push_back(port);
    }
}

}  // namespace

Ruleset calculatorRuleset(const Surroundings& surroundings) {
    RuleCollector rules;
    // The order of these four is free: rules only grant, and the kernel unites the rights of rules
    // on the same folder.
    addSystem(rules, surroundings);
    addUsersFiles(rules, surroundings);
    addWritable(rules, surroundings);
    addSockets(rules, surroundings);
    return rules.take();
}

// "unix:path=/run/user/1000/bus,guid=ab;tcp:host=x" gives "/run/user/1000": semicolons part the
// addresses, commas the pairs, and other transports and keys are passed over.
std::vector<std::string> socketFoldersOf(std::string_view busAddress) {
    std::vector<std::string> folders;
    constexpr std::string_view kKey = "path=";
    while (!busAddress.empty()) {
        const std::size_t end = busAddress.find(';');
        std::string_view transport = busAddress.substr(0, end);
        // Moves past this transport before the test below, so that continue cannot come round to
        // it again.
        busAddress =
            end == std::string_view::npos ? std::string_view() : busAddress.substr(end + 1);
        if (!transport.starts_with("unix:")) {
            continue;
        }
        transport.remove_prefix(5);
        while (!transport.empty()) {
            const std::size_t comma = transport.find(',');
            const std::string_view pair = transport.substr(0, comma);
            if (pair.starts_with(kKey)) {
                // Unescaped only after the split, so that an escaped comma or semicolon in the
                // path does not part it.
                const std::string path = unescaped(pair.substr(kKey.size()));
                if (isAbsolute(path)) {
                    folders.push_back(parentOf(path));
                }
            }
            transport =
                comma == std::string_view::npos ? std::string_view() : transport.substr(comma + 1);
        }
    }
    return folders;
}

std::uint16_t displayTcpPort(std::string_view display) {
    // The last colon, so a host that holds colons itself stays whole: "[::1]:2" has the host
    // "[::1]". A colon at the start means a local display.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos || colon == 0) {
        return 0;
    }
    const std::string_view host = display.substr(0, colon);
    if (host == "unix" || isAbsolute(host)) {
        return 0;
    }
    const std::string_view rest = display.substr(colon + 1);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The screen after a dot is ignored: "host:10.0" gives 6010. No digits, other trailing
    // characters or a number over 59535, which would pass port 65535, give 0.
    if (error != std::errc() || end == rest.data() ||
        (end != rest.data() + rest.size() && *end != '.') || number > 65535U - kFirstXPort) {
        return 0;
    }
    return static_cast<std::uint16_t>(kFirstXPort + number);
}

}  // namespace quil::confinement
