// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "confinement/landlock_domain.h"
#include "confinement/ruleset.h"

namespace quil::confinement {

struct Confinement {
    LandlockOutcome landlock = LandlockOutcome::Unavailable;
    bool systemCallFilter = false;
};

// The surroundings of this process: the two folders and its environment.
Surroundings surroundingsOfThisProcess(std::string stateDirectory, std::string runtimeDirectory);

// Confines the whole process to the calculator's ruleset with Landlock and refuses it the calls a
// calculator never makes, each as far as the kernel can; call it while the process has one
// thread. The state folder is made first where it is missing, as the ruleset can only let the
// process write in a folder that exists.
// highestAbi caps the Landlock ABI version used, as on an older kernel.
Confinement confineCalculator(const Surroundings& surroundings, int highestAbi = kAnyAbi);

}  // namespace quil::confinement
