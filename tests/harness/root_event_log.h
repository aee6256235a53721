// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/harness/child_process.h"
#include "tests/harness/x_session.h"

namespace quil::harness {

// Records what happens to the root window's children (xev): a window that anyone maps shows as
// a MapNotify of it or of the frame the window manager puts around it.
class RootEventLog {
  public:
    RootEventLog(const XSession& x, const std::filesystem::path& logPath);

    // Returns once xev reports events: changes a property of the root window until it is seen.
    bool waitUntilListening();
    // The X server's time now, as a launcher would stamp a start with it: the time of a change
    // to a property of the root window. Needs waitUntilListening() first.
    std::optional<std::uint32_t> serverTime();
    // Ends xev and returns all it wrote.
    std::string finish();

  private:
    std::string text() const;
    void changeRootProperty();

    const XSession& x_;
    std::filesystem::path logPath_;
    std::unique_ptr<ChildProcess> xev_;
    int changes_ = 0;
};

}  // namespace quil::harness
