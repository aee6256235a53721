// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/tool_run.h"

namespace quil::harness {

// A Wayland session without X11: sway on its headless backend with one 1024x768 output and no
// Xwayland, and wayvnc on it, whose virtual pointer the tests move. sway refuses to run as root,
// so as root both run as the unprivileged user 65534, otherwise as the current user; the
// session's runtime directory belongs to that user.
class SwaySession {
  public:
    // Logs and configuration go to workDir, which the session's user must be able to enter;
    // throws std::runtime_error when sway or wayvnc does not come up.
    explicit SwaySession(const std::filesystem::path& workDir);

    // The Wayland socket, as an absolute path fit for WAYLAND_DISPLAY.
    const std::string& waylandDisplay() const { return waylandDisplay_; }
    // wayvnc's Unix socket.
    std::string vncSocket() const { return (runtimeDir_ / "vnc.sock").string(); }
    // PATH, WAYLAND_DISPLAY, SWAYSOCK and a C locale, for Wayland clients and swaymsg.
    std::vector<std::string> environment() const;
    ToolResult run(const std::vector<std::string>& argv) const;
    // The last lines sway wrote on stdout and stderr.
    std::string compositorLog() const;

  private:
    void startSway();
    void startVnc();
    // The argv as the session's user.
    std::vector<std::string> asSessionUser(std::vector<std::string> argv) const;
    std::vector<std::string> compositorEnvironment() const;

    std::filesystem::path workDir_;
    std::filesystem::path runtimeDir_;
    std::string waylandDisplay_;
    std::string swaySocket_;
    std::unique_ptr<ChildProcess> sway_;
    std::unique_ptr<ChildProcess> vnc_;
};

}  // namespace quil::harness
