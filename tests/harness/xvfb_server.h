// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/reported_start.h"

namespace quil::harness {

// An Xvfb of our own on a free display number that it picks itself (-displayfd), one X screen of
// each given size ("1024x768x24"), no TCP. Stopped by its pid when the object goes away.
class XvfbServer {
  public:
    // Throws std::runtime_error, with the server's report, when it does not come up.
    XvfbServer(const std::vector<std::string>& screens, const std::vector<std::string>& environment,
               const std::string& logPath, std::chrono::milliseconds timeout);

    const std::string& display() const { return display_; }
    const ChildProcess& process() const { return *start_.process; }

  private:
    ReportedStart start_;
    std::string display_;
};

}  // namespace quil::harness
