// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/geometry.h"
#include "tests/harness/test_folder.h"
#include "tests/harness/x_query.h"
#include "tests/harness/x_session.h"
#include "tests/harness/xwd_image.h"

namespace quil::e2e {

// The tests speak the harness's words: processes, sessions, images, waits.
using namespace harness;

// Each test gets its own X server and window manager, its own home, runtime and state directories,
// and starts the calculator in them. Every process it starts ends with the test.
class ProgramTest : public testing::Test {
  public:
    // The user that runUnprivileged() starts the calculator as: 65534 when the suite runs as
    // root, the suite's own user otherwise.
    static uid_t otherUser();

  protected:
    void SetUp() override;
    void TearDown() override;
    // Before SetUp(): the X server's screens, as XSession takes them.
    void useScreens(std::vector<std::string> screens) { screens_ = std::move(screens); }

    // Starts the calculator with LANG and LC_ALL set to the locale.
    ChildProcess& launch(const std::string& locale = "en_US.UTF-8");
    // The program's mapped window once the window manager manages it, "" (and a failure) when
    // it does not appear.
    std::string waitForWindow(const ChildProcess& program);
    // Waits until the window shows its face: the background colour at a free spot.
    bool waitForFace(const std::string& window) const;
    // Starts the calculator and waits for its window.
    std::string launchWindow(const std::string& locale = "en_US.UTF-8");

    // The upper-left corner of the window on the screen, its frame included.
    std::optional<Point> placeOf(const std::string& window) const;
    // Waits until the window's upper-left corner is at the place.
    bool waitForPlace(const std::string& window, Point place) const;
    // Has the window moved from outside to the middle of the screen, where a drag in any
    // direction has room: some window managers keep windows below the top edge of the screen.
    bool moveToTheMiddle(const std::string& window) const;
    // A point of the window's face, in the client area's pixels, on the screen.
    Point onScreen(const std::string& window, Point onFace) const;
    // A left-button drag from the handle (a point of the face) by the travel, in steps, each
    // waited for until the window has followed; tells whether it followed every step.
    bool dragBy(const std::string& window, Point handle, Point travel) const;

    // Every later start runs as the other user, which then owns the home, runtime and state
    // directories: root passes every permission check, so a refused read or write is only ever
    // tried this way.
    void runUnprivileged();
    // Sets a variable of the environment of every later start, over the one it would have.
    void setProgramVariable(const std::string& name, const std::string& value);
    // Every later start writes its stderr into a pipe whose reader has gone, as after a closed
    // terminal: each report there fails.
    void leaveStderrWithoutReader() { stderrWithoutReader_ = true; }
    // Every later start goes through sh, which runs the commands (a redirection such as "2>&-",
    // a limit such as "ulimit -n 10") right before it becomes the calculator.
    void startThroughShell(const std::string& commands) { shellCommands_ = commands; }
    // What the start wrote on stdout and stderr so far.
    std::string outputOf(const ChildProcess& program) const;

    Image screenshot() const;
    // The part of a screenshot that shows the area of the window's face.
    Image faceArea(const std::string& window, const Rect& onFace) const;
    std::filesystem::path positionFile() const { return state_ / "quilnorth.dat"; }
    const std::filesystem::path& homeDir() const { return home_; }
    const std::filesystem::path& runtimeDir() const { return runtime_; }
    const std::filesystem::path& stateDir() const { return state_; }
    const XSession& x() const { return *x_; }
    const std::filesystem::path& workDir() const { return temp_->root(); }

  private:
    std::vector<std::string> programEnvironment(const std::string& locale) const;
    void printLogs() const;

    std::unique_ptr<TestFolder> temp_;
    std::filesystem::path home_;
    std::filesystem::path runtime_;
    std::filesystem::path state_;
    std::vector<std::string> screens_{"1024x768x24"};
    std::unique_ptr<XSession> x_;
    std::vector<std::unique_ptr<ChildProcess>> programs_;
    std::vector<std::string> variables_;  // "NAME=value"
    bool unprivileged_ = false;
    bool stderrWithoutReader_ = false;
    std::string shellCommands_;
};

}  // namespace quil::e2e
