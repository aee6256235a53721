#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "tests/support/tool_run.h"

namespace quil::e2e {

using support::runTool;
using support::ToolResult;

// An X server of its own (Xvfb, 1024x768x24, display number chosen by the server) with openbox
// managing it. Besides its plain rc, openbox closes the window under the pointer, the way a
// close request from the window manager does, on Alt + middle button.
class XSession {
  public:
    // Logs and the openbox rc go to workDir; throws std::runtime_error when either program
    // does not come up.
    explicit XSession(const std::filesystem::path& workDir);

    const std::string& display() const { return display_; }
    // PATH, DISPLAY, a C locale and the work directory as home, for X clients.
    std::vector<std::string> environment() const;
    ToolResult run(const std::vector<std::string>& argv) const;

  private:
    void startServer();
    void startWindowManager();

    std::filesystem::path workDir_;
    std::string display_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace quil::e2e
