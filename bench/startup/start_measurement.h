// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/startup/candidate.h"
#include "bench/startup/report_table.h"
#include "bench/startup/window_watcher.h"

namespace quil::bench {

struct MeasureSettings {
    std::string display;
    std::chrono::milliseconds timeout{20000};   // for the first frame
    std::chrono::milliseconds quiet{300};       // without damage, for the window to count as idle
    std::vector<std::string> extraEnvironment;  // "NAME=value", for every candidate
};

// A sample, or why there is none.
struct StartOutcome {
    std::optional<Sample> sample;
    std::string failure;
};

// Starts the candidate once in a fresh home and runtime folder, measures it and ends it.
// Throws when it cannot be started at all.
StartOutcome measureStart(const Candidate& candidate, const MeasureSettings& settings,
                          WindowWatcher& watcher);

}  // namespace quil::bench
