// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace quil::bench {

// Resident set, proportional set and private dirty pages of one process. PSS shares each page
// among all processes that map it and a clean page counts as private while no other process
// maps it, so both shift with whatever else runs; the private dirty pages (heap, stacks,
// written data) belong to the process alone whatever runs beside it.
struct MemoryUsage {
    std::int64_t rssKiB = 0;
    std::int64_t pssKiB = 0;
    std::int64_t privateDirtyKiB = 0;
};

// Reads the "Rss:", "Pss:" and "Private_Dirty:" lines of a /proc/PID/smaps_rollup text; nothing
// when one is missing or malformed.
std::optional<MemoryUsage> parseSmapsRollup(std::string_view text);

std::optional<MemoryUsage> readMemoryUsage(pid_t pid);

}  // namespace quil::bench
