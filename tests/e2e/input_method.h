// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/harness/child_process.h"
#include "tests/harness/x_session.h"

namespace quil::e2e {

// The tests speak the harness's words: processes, sessions, images, waits.
using namespace harness;

// An input method a user runs, and what Qt needs to talk to it.
struct InputMethodRecipe {
    std::string name;      // "ibus" or "fcitx5"
    std::string qtModule;  // QT_IM_MODULE
};

// Why the input method cannot run here: "needs PACKAGE (FILE)" for its daemon, its Qt plugin or
// the tool that asks it for its clients; empty when all are installed.
std::string missingInputMethodTool(const InputMethodRecipe& recipe);

// The input method's daemon, running for the user of that home and runtime folder in the X
// session, as a desktop starts it at login.
class InputMethod {
  public:
    // Throws std::runtime_error when the daemon does not come up.
    InputMethod(const InputMethodRecipe& recipe, const XSession& x,
                const std::filesystem::path& home, const std::filesystem::path& runtime,
                const std::filesystem::path& logPath);

    // Whether the process is connected to the daemon as its client: ibus is asked through the
    // process's sockets, fcitx5 through its list of input contexts.
    bool serves(pid_t process) const;

  private:
    void waitUntilReady();
    std::string ibusAddress() const;
    bool ibusServes(pid_t process) const;
    bool fcitxServes() const;

    InputMethodRecipe recipe_;
    const XSession& x_;
    std::filesystem::path home_;
    std::filesystem::path logPath_;
    std::unique_ptr<ChildProcess> daemon_;
};

}  // namespace quil::e2e
