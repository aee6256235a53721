/*
 * An environment variable overrides the path compiled in as QUIL_PROGRAM_PATH; empty counts as
 * unset.
 */
#include "tested_program.h"

#include <cstdlib>

namespace quil::e2e {

std::string testedProgram() {
    const char* given = std::getenv("QUIL_TEST_PROGRAM");
    return given != nullptr && *given != '\0' ? given : QUIL_PROGRAM_PATH;
}

}  // namespace quil::e2e
