// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quil::window {
class Form1;
}

namespace quil::app {

// While it lives, a program that ends through exit() with the window still open saves the
// window's last known place first: Qt's X11 plugin ends the program that way when the
// connection to the display breaks, as it does when a session ends under its clients.
class ExitSave {
  public:
    explicit ExitSave(window::Form1& form);
    ExitSave(const ExitSave&) = delete;
    ExitSave& operator=(const ExitSave&) = delete;
    ~ExitSave();
};

}  // namespace quil::app
