// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/reported_start.h"

namespace quil::harness {

// A session bus of our own (dbus-daemon --session, with the system's session configuration, so
// services such as the accessibility bus are started on demand as in a desktop session).
// Stopped by its pid when the object goes away.
class SessionBus {
  public:
    // Throws std::runtime_error, with the bus's report, when it does not come up.
    SessionBus(const std::vector<std::string>& environment, const std::string& logPath,
               std::chrono::milliseconds timeout);

    const std::string& address() const { return start_.line; }
    const ChildProcess& process() const { return *start_.process; }

  private:
    ReportedStart start_;
};

}  // namespace quil::harness
