// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

#include "confinement/landlock_interface.h"
#include "confinement/ruleset.h"

namespace quil::confinement {

// The Landlock ABI version the running kernel offers; 0 where it has none (too old, or Landlock
// not enabled at boot).
int landlockAbi();

// The file system rights a kernel of that ABI version can refuse.
std::uint64_t fileSystemRightsOf(int abi);

// The rights a use gives a folder, or else a file, on a kernel of that ABI version.
std::uint64_t rightsOf(Use use, int abi, bool folder);

// What the ruleset of a kernel of that ABI version handles. The structure is always passed
// whole: a kernel that knows fewer of its fields takes it as long as those it does not know are
// zero, and refuses it (E2BIG) otherwise.
landlock::RulesetAttributes handledAccessOf(int abi);

// The flags of landlock_restrict_self for that ABI version; an older kernel refuses any it does
// not know.
std::uint32_t restrictSelfFlagsOf(int abi);

// How far the confinement went.
enum class LandlockOutcome {
    Applied,      // the process and all its threads are in a domain of the ruleset
    Unavailable,  // the kernel has no Landlock
    Refused,      // the kernel has it, but refused the ruleset or the domain
};

// The highest ABI version there is, for a caller that takes whatever the kernel offers.
constexpr int kAnyAbi = std::numeric_limits<int>::max();

// Puts the whole process in a Landlock domain that allows only what the ruleset names, as far as
// the kernel's ABI, or highestAbi where that is lower, can refuse the rest. A path that does not
// exist is left out. Below ABI 8 the domain covers only the calling thread and the threads it
// starts later: call it while the process has one thread.
LandlockOutcome applyLandlock(const Ruleset& ruleset, int highestAbi = kAnyAbi);

}  // namespace quil::confinement
