// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/session_bus.h"
#include "tests/harness/tool_run.h"
#include "tests/harness/window_manager.h"
#include "tests/harness/xvfb_server.h"

namespace quil::harness {

// An X server of its own (Xvfb, one screen of 1024x768x24 unless told otherwise, display number
// chosen by the server), a session bus
// of its own and the window manager that QUIL_E2E_WINDOW_MANAGER chooses (openbox by default)
// managing the display. A Wayland compositor (mutter-wayland) brings its own X server, Xwayland,
// with a screen of the same size.
class XSession {
  public:
    // Logs and the window manager's configuration go to workDir; throws std::runtime_error when
    // one of the programs does not come up. screens: Xvfb's -screen sizes, one X screen each (the
    // window manager manages the first); a Wayland compositor's Xwayland has its one screen.
    explicit XSession(const std::filesystem::path& workDir,
                      std::vector<std::string> screens = {"1024x768x24"});

    const std::string& display() const { return display_; }
    const std::string& windowManager() const { return windowManagerRecipe_.name; }
    // Whether the root window holds what the screen shows (xwd -root). Xwayland's has no content
    // (GetImage on it fails with BadMatch); there only each window's own content can be read.
    bool rootShowsTheScreen() const { return !isWayland(); }
    // A Wayland session whose X server is Xwayland.
    bool isWayland() const { return xwayland_.has_value(); }
    // PATH, DISPLAY, the session bus, a C locale, the work directory as home and what the window
    // manager needs, for X clients; in a Wayland session also XAUTHORITY, WAYLAND_DISPLAY and
    // XDG_SESSION_TYPE.
    std::vector<std::string> environment() const;
    ToolResult run(const std::vector<std::string>& argv) const;
    // SIGSTOP holds the window manager, so that no new window is placed or mapped; SIGCONT lets
    // it go on.
    void signalWindowManager(int signalNumber) const { windowManager_->signal(signalNumber); }
    // What the window manager wrote on stdout and stderr so far.
    std::string windowManagerLog() const { return logOf(windowManagerRecipe_.name); }

  private:
    void startServer();
    void waitUntilServerAnswers();
    void startSessionBus();
    void startCompositor();
    void readXwaylandReport();
    void startWindowManager();
    void waitUntilManaged();
    std::string logOf(const std::string& program) const;

    std::filesystem::path workDir_;
    std::vector<std::string> screens_;
    WindowManagerRecipe windowManagerRecipe_;
    std::optional<XwaylandReport> xwayland_;
    std::string display_;
    std::string xAuthority_;
    std::string waylandDisplay_;
    std::string busAddress_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<SessionBus> sessionBus_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace quil::harness
