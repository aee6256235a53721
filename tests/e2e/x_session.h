#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "tests/support/tool_run.h"
#include "window_manager.h"

namespace quil::e2e {

using support::runTool;
using support::ToolResult;

// An X server of its own (Xvfb, 1024x768x24, display number chosen by the server), a session bus
// of its own and the window manager that QUIL_E2E_WINDOW_MANAGER chooses (openbox by default)
// managing the display.
class XSession {
  public:
    // Logs and the window manager's configuration go to workDir; throws std::runtime_error when
    // one of the programs does not come up.
    explicit XSession(const std::filesystem::path& workDir);

    const std::string& display() const { return display_; }
    const std::string& windowManager() const { return windowManagerRecipe_.name; }
    // PATH, DISPLAY, the session bus, a C locale, the work directory as home and what the window
    // manager needs, for X clients.
    std::vector<std::string> environment() const;
    ToolResult run(const std::vector<std::string>& argv) const;
    // SIGSTOP holds the window manager, so that no new window is placed or mapped; SIGCONT lets
    // it go on.
    void signalWindowManager(int signalNumber) const { windowManager_->signal(signalNumber); }

  private:
    void startServer();
    void startSessionBus();
    void startWindowManager();

    std::filesystem::path workDir_;
    WindowManagerRecipe windowManagerRecipe_;
    std::string display_;
    std::string busAddress_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> sessionBus_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace quil::e2e
