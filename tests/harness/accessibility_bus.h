// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <memory>

#include "tests/harness/child_process.h"
#include "tests/harness/x_session.h"

namespace quil::harness {

// The bus that assistive technology talks on (at-spi-bus-launcher, with its registry), announced
// on the session's bus and on its display.
class AccessibilityBus {
  public:
    // Throws std::runtime_error when the bus does not come up.
    AccessibilityBus(const XSession& x, const std::filesystem::path& logPath);

  private:
    std::unique_ptr<ChildProcess> launcher_;
};

}  // namespace quil::harness
