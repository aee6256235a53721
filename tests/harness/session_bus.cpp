// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/session_bus.h"

namespace quil::harness {

// Starts dbus-daemon through startReporting, handing it a function that builds the command line
// around a descriptor number. With --nofork the daemon stays the process that was started, so that
// process is the one to stop.
SessionBus::SessionBus(const std::vector<std::string>& environment, const std::string& logPath,
                       std::chrono::milliseconds timeout)
    : start_(startReporting(
          [](const std::string& fd) -> std::vector<std::string> {
              return {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                      "--print-address=" + fd};
          },
          environment, logPath, timeout)) {}

}  // namespace quil::harness
