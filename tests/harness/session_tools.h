// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quil::harness {

// Why an end-to-end test cannot run here: "needs PACKAGE (PROGRAM)" for the first program of the
// X session, its tools or the window manager that QUIL_E2E_WINDOW_MANAGER names that is missing;
// empty when all are installed.
std::string missingSessionTool();

// The same for what the accessibility tests add: the accessibility bus, the call that asks it for
// its address, and the Python modules that read the accessible tree.
std::string missingAccessibilityTool();

}  // namespace quil::harness
