// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/startup/candidate.h"

namespace quil::bench {

struct BenchOptions {
    int rounds = 7;
    int warmupRounds = 1;  // run first and not counted: they fill the page cache
    std::chrono::milliseconds quiet{300};
    std::chrono::milliseconds timeout{20000};
    std::string appPath;   // empty: beside the benchmark, ../app/sevrondale-quilnorth
    std::string barePath;  // empty: bare_window beside the benchmark
    std::string xcalcPath = "xcalc";
    std::vector<std::string> environment;    // added for every candidate, "NAME=value"
    std::vector<Candidate> extraCandidates;  // after the three standard ones
    bool sessionBus =
        false;  // one dbus-daemon for the run instead of an address where none answers
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line.
BenchOptions parseOptions(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace quil::bench
