// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confinement/confinement.h"

#include <cstdlib>
#include <utility>

#include "confinement/system_call_filter.h"
#include "runtime/state_directory.h"

namespace quil::confinement {

namespace {

// The leak checker of an AddressSanitizer build stops the threads with ptrace at exit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerTraces = true;
#else
// In an ordinary build the filter then also refuses ptrace and signals to other processes.
constexpr bool kSanitizerTraces = false;
#endif

// The copy gives getenv the terminating null that a string_view need not have. An unset variable
// and an empty one look the same to the caller.
std::string environmentVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? value : "";
}

}  // namespace

Surroundings surroundingsOfThisProcess(std::string stateDirectory, std::string runtimeDirectory) {
    return {std::move(stateDirectory), std::move(runtimeDirectory), environmentVariable};
}

Confinement confineCalculator(const Surroundings& surroundings, int highestAbi) {
    Confinement confinement;
    // Without Landlock the state folder is not made here and the outcome stays Unavailable.
    if (landlockAbi() > 0) {
        runtime::makeDirectories(surroundings.stateDirectory);
        confinement.landlock = applyLandlock(calculatorRuleset(surroundings), highestAbi);
    }
    // Runs whatever came of Landlock. DISPLAY "host:1" gives port 6001 and keeps network sockets;
    // ":0" gives 0, so socket() makes only Unix ones.
    confinement.systemCallFilter = applySystemCallFilter(
        {.networkSockets = displayTcpPort(surroundings.variable("DISPLAY")) != 0,
         .tracing = kSanitizerTraces});
    return confinement;
}

}  // namespace quil::confinement
