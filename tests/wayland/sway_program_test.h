// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/geometry.h"
#include "tests/harness/sway_session.h"
#include "tests/harness/sway_view.h"
#include "tests/harness/test_folder.h"
#include "tests/harness/vnc_pointer.h"
#include "tests/harness/xwd_image.h"

namespace quil::wayland {

// The tests speak the harness's words: processes, sessions, images, waits.
using namespace harness;

// Each test gets its own headless sway with a virtual pointer, its own home, runtime and state
// directories, and starts the calculator there with Wayland alone: no X11 display, the platform
// left to the program. Every start logs its Wayland requests (WAYLAND_DEBUG).
class SwayProgramTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    ChildProcess& launch();
    // Sets a variable of the environment of every later start, in place of its earlier value.
    void setProgramVariable(const std::string& name, const std::string& value);
    // The program's one window once sway shows it; a failure and nothing when none comes.
    std::optional<SwayView> waitForView(const ChildProcess& program) const;
    // Waits until the window shows its face: the background colour at a free spot.
    bool waitForFace(const ChildProcess& program) const;
    // The window's upper-left corner on the screen.
    std::optional<Point> placeOf(const ChildProcess& program) const;
    // A point of the window's face, in the client area's pixels, on the screen.
    Point onScreen(const ChildProcess& program, Point onFace) const;
    // What the screen shows in the area of the window's face (grim).
    Image faceArea(const ChildProcess& program, const harness::Rect& onFace) const;
    // A left click on the face, the pointer then put out of the way of what the face shows.
    void clickOn(const ChildProcess& program, Point onFace);
    // What the start wrote on stdout and stderr so far, its Wayland requests among them.
    std::string outputOf(const ChildProcess& program) const;

    std::filesystem::path positionFile() const { return state_ / "quilnorth.dat"; }
    const std::filesystem::path& runtimeDir() const { return runtime_; }
    const SwaySession& session() const { return *session_; }
    VncPointer& pointer() { return *pointer_; }

  private:
    std::size_t startNumber(const ChildProcess& program) const;
    // How many pointer enter and motion events the start has received so far.
    std::size_t pointerArrivals(const ChildProcess& program) const;
    std::vector<std::string> programEnvironment() const;

    std::unique_ptr<harness::TestFolder> temp_;
    std::filesystem::path home_;
    std::filesystem::path runtime_;
    std::filesystem::path state_;
    std::unique_ptr<SwaySession> session_;
    std::unique_ptr<VncPointer> pointer_;
    std::vector<std::unique_ptr<ChildProcess>> programs_;
    std::vector<std::string> variables_;  // "NAME=value"
};

}  // namespace quil::wayland
