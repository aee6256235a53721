// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/tested_program.h"

#include <cstdlib>

namespace quil::harness {

std::string testedProgram() {
    const char* given = std::getenv("QUIL_TEST_PROGRAM");
    return given != nullptr && *given != '\0' ? given : QUIL_PROGRAM_PATH;
}

}  // namespace quil::harness
