// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input_method.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tests/harness/log_tail.h"
#include "tests/harness/needed_tools.h"
#include "tests/harness/tested_program.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {

namespace {

const std::string kPlugins = QUIL_QT_INPUT_CONTEXT_PLUGINS;

std::vector<std::string> daemonCommand(const std::string& name) {
    if (name == "ibus") {
        // No panel and no XIM server: the calculator talks to the daemon through Qt's plugin.
        return {"ibus-daemon", "--xim=false", "--panel=disable"};
    }
    return {"fcitx5", "--disable=wayland"};
}

// The daemon's environment: the user's home and runtime folder in the X session.
std::vector<std::string> daemonEnvironment(const XSession& x, const std::filesystem::path& home,
                                           const std::filesystem::path& runtime) {
    std::vector<std::string> environment = x.environment();
    std::erase_if(environment, [](const std::string& entry) { return entry.starts_with("HOME="); });
    environment.insert(environment.end(),
                       {"HOME=" + home.string(), "XDG_RUNTIME_DIR=" + runtime.string()});
    return environment;
}

// The fields of each line of `ss -xpn`: its local address and inode, its peer's address and
// inode, and the processes that hold it.
struct UnixSocket {
    std::string inode;
    std::string peerInode;
    std::string users;
};

std::vector<UnixSocket> unixSockets(const XSession& x) {
    std::vector<UnixSocket> sockets;
    std::istringstream lines(x.run({"ss", "-xpn"}).output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string netid, state, received, sent, local, inode, peer, peerInode, users;
        fields >> netid >> state >> received >> sent >> local >> inode >> peer >> peerInode;
        std::getline(fields, users);
        sockets.push_back({inode, peerInode, users});
    }
    return sockets;
}

bool heldBy(const UnixSocket& socket, pid_t process) {
    return socket.users.find("pid=" + std::to_string(process) + ",") != std::string::npos;
}

}  // namespace

std::string missingInputMethodTool(const InputMethodRecipe& recipe) {
    if (recipe.name == "ibus") {
        return harness::missingTool(
            {{"ibus-daemon", "ibus"},
             {kPlugins + "/libibusplatforminputcontextplugin.so", "libqt6gui6"},
             {"ss", "iproute2"},
             {"gdbus", "libglib2.0-bin"}});
    }
    return harness::missingTool(
        {{"fcitx5", "fcitx5"},
         {kPlugins + "/libfcitx5platforminputcontextplugin.so", "fcitx5-frontend-qt6"},
         {"gdbus", "libglib2.0-bin"}});
}

InputMethod::InputMethod(const InputMethodRecipe& recipe, const XSession& x,
                         const std::filesystem::path& home, const std::filesystem::path& runtime,
                         const std::filesystem::path& logPath)
    : recipe_(recipe),
      x_(x),
      home_(home),
      logPath_(logPath),
      daemon_(std::make_unique<ChildProcess>(SpawnRequest{
          daemonCommand(recipe.name), daemonEnvironment(x, home, runtime), logPath.string()})) {
    waitUntilReady();
}

void InputMethod::waitUntilReady() {
    ToolResult answer;
    const bool ready = waitUntil([&] {
        if (recipe_.name == "ibus") {
            const std::string address = ibusAddress();
            answer = x_.run({"gdbus", "call", "--address", address, "--dest",
                             "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                             "--method", "org.freedesktop.DBus.ListNames"});
            return !address.empty() &&
                   answer.output.find("'org.freedesktop.IBus'") != std::string::npos;
        }
        // Called by its name before the daemon owns it, the bus would start a daemon of its own.
        answer = x_.run({"gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                         "--object-path", "/org/freedesktop/DBus", "--method",
                         "org.freedesktop.DBus.NameHasOwner", "org.fcitx.Fcitx5"});
        return answer.output.starts_with("(true,)") || !daemon_->running();
    });
    if (!ready || !daemon_->running()) {
        throw std::runtime_error("waited for " + recipe_.name +
                                 " to answer on its bus; the last call ended with wait status " +
                                 std::to_string(answer.waitStatus) + ", the daemon is " +
                                 daemon_->state() + "; the end of its log:\n" +
                                 harness::lastLinesOf(logPath_));
    }
}

// What ibus-daemon writes for the clients of the display: its address and its pid.
std::string InputMethod::ibusAddress() const {
    const std::filesystem::path folder = home_ / ".config/ibus/bus";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("IBUS_ADDRESS=")) {
                return line.substr(line.find('=') + 1);
            }
        }
    }
    return {};
}

bool InputMethod::serves(pid_t process) const {
    return recipe_.name == "ibus" ? ibusServes(process) : fcitxServes();
}

// A connection of the process whose other end the daemon holds.
bool InputMethod::ibusServes(pid_t process) const {
    const std::vector<UnixSocket> sockets = unixSockets(x_);
    return std::any_of(sockets.begin(), sockets.end(), [&](const UnixSocket& own) {
        return heldBy(own, process) &&
               std::any_of(sockets.begin(), sockets.end(), [&](const UnixSocket& peer) {
                   return peer.inode == own.peerInode && heldBy(peer, daemon_->pid());
               });
    });
}

// fcitx5 lists each input context with the name of the program that made it.
bool InputMethod::fcitxServes() const {
    const std::string program = std::filesystem::path(testedProgram()).filename().string();
    return x_.run({"gdbus", "call", "--session", "--dest", "org.fcitx.Fcitx5", "--object-path",
                   "/controller", "--method", "org.fcitx.Fcitx.Controller1.DebugInfo"})
               .output.find("program:" + program) != std::string::npos;
}

}  // namespace quil::e2e
