// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace quil::bench {

// The nanoseconds on a CPU from the first field of a /proc/PID/task/TID/schedstat text.
std::optional<std::int64_t> parseSchedstatRuntime(std::string_view text);

// What the threads of a process that are still alive have spent on a CPU, in nanoseconds. Less
// at the mercy of other load on the machine than wall time, though not free of it.
std::optional<std::int64_t> cpuNanoseconds(pid_t pid);

}  // namespace quil::bench
