// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quil::bench {

// One start of one candidate that reached an idle, painted window.
struct Sample {
    double mapMs = 0;         // from exec to the MapNotify of its window
    double firstFrameMs = 0;  // from exec to the first DamageNotify on that window
    double paintedMs = 0;     // from exec to its last DamageNotify before it went idle
    double cpuMs = 0;         // on a CPU, all its threads, from exec until idle
    double rssMiB = 0;
    double pssMiB = 0;
    double dirtyMiB = 0;
    int round = 0;  // the interleaved round it was measured in
};

struct CandidateResult {
    std::string name;
    int attempts = 0;  // starts measured; those missing from samples showed no window in time
    std::vector<Sample> samples;
};

std::optional<double> median(std::vector<double> values);

// A distribution-free 95 % confidence range of the median of values: the two of them, counted
// from either end of their sorted order, between which the median lies at least 95 times in 100
// (the binomial ranks). None for fewer than six values, which are too few for one.
std::optional<std::pair<double, double>> medianRange(std::vector<double> values);

// Two decimals, independent of the C locale.
std::string formatFixed(double value);

// One Markdown table of the medians, one row per candidate in the given order, then a row with
// the ratios of the candidate named `ours` to each one named in `baselines`, in their order, for
// every baseline that has samples when ours has any. A ratio is the median, over the rounds in
// which both showed a window, of ours over the baseline in the same round: a machine whose speed
// drifts moves both figures of a round alike. Under each ratio row, the 95 % range of that median
// ("-" where too few rounds have both).
std::string reportTable(const std::vector<CandidateResult>& results, std::string_view ours,
                        const std::vector<std::string_view>& baselines);

}  // namespace quil::bench
