// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quil::harness {

// The program the end-to-end tests start: QUIL_TEST_PROGRAM when it is set, as for an installed
// one (QUIL_TEST_PROGRAM=/usr/bin/sevrondale-quilnorth), else the one of this build.
std::string testedProgram();

}  // namespace quil::harness
