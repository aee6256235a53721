// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/report_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace quil::bench {

namespace {

// Builds the benchmark's Markdown table from the samples of the candidates. The measured columns
// of each row come from walking kColumns, which keeps titles, medians and ratios in step.
// reportTable writes a row of medians per candidate, then two rows per usable baseline: the median
// ratio and a range for it. Ratios are formed within a round and not from the finished medians.
// Missing figures travel as empty optionals and become text only when a cell is written.
struct Column {
    const char* title;
    double Sample::*field;
};

// Each entry pairs a title with a pointer to the Sample member it shows. A further measure needs
// an entry and a larger array size here, but no change to the code that writes rows.
constexpr std::array<Column, 7> kColumns{{
    {"map ms", &Sample::mapMs},
    {"first frame ms", &Sample::firstFrameMs},
    {"painted ms", &Sample::paintedMs},
    {"CPU ms", &Sample::cpuMs},
    {"RSS MiB", &Sample::rssMiB},
    {"PSS MiB", &Sample::pssMiB},
    {"dirty MiB", &Sample::dirtyMiB},
}};

std::optional<double> columnMedian(const CandidateResult& result, const Column& column) {
    std::vector<double> values;
    values.reserve(result.samples.size());
    for (const Sample& sample : result.samples) {
        values.push_back(sample.*column.field);
    }
    return median(std::move(values));
}

std::string row(const std::vector<std::string>& cells) {
    std::string line = "|";
    for (const std::string& text : cells) {
        line += " " + text + " |";
    }
    return line + "\n";
}

std::string header() {
    std::vector<std::string> titles{"candidate", "runs"};
    // The rule needs as many cells as the title row: two here for candidate and runs, then one per
    // measured column. The colon aligns numbers to the right.
    std::string rule = "|---|--:|";
    for (const Column& column : kColumns) {
        titles.emplace_back(column.title);
        rule += "--:|";
    }
    return row(titles) + rule + "\n";
}

std::string runsCell(const CandidateResult& result) {
    const std::string shown = std::to_string(result.samples.size());
    // Five samples from seven attempts read "5 of 7"; the total is left out when no attempt was
    // lost.
    if (static_cast<int>(result.samples.size()) == result.attempts) {
        return shown;
    }
    return shown + " of " + std::to_string(result.attempts);
}

std::string resultRow(const CandidateResult& result) {
    std::vector<std::string> cells{result.name, runsCell(result)};
    for (const Column& column : kColumns) {
        const std::optional<double> value = columnMedian(result, column);
        // The median is empty only when the candidate has no samples, so this text then fills all
        // its measured columns.
        cells.push_back(value ? formatFixed(*value) : std::string("no window"));
    }
    return row(cells);
}

// Ours over the baseline, in each round in which both showed a window.
std::vector<double> pairedRatios(const CandidateResult& ours, const CandidateResult& baseline,
                                 const Column& column) {
    std::vector<double> ratios;
    for (const Sample& top : ours.samples) {
        // Matched by round number and not by position, since either side may lack a round and the
        // later samples would then be paired wrongly.
        const auto bottom =
            std::find_if(baseline.samples.begin(), baseline.samples.end(),
                         [&top](const Sample& sample) { return sample.round == top.round; });
        // A baseline figure of zero gives no ratio, so that round is left out for this column
        // alone.
        if (bottom != baseline.samples.end() && (*bottom).*column.field > 0) {
            ratios.push_back(top.*column.field / (*bottom).*column.field);
        }
    }
    return ratios;
}

std::string ratioRows(const CandidateResult& ours, const CandidateResult& baseline) {
    const std::string name = ours.name + " / " + baseline.name;
    std::vector<std::string> ratioCells{name, ""};
    std::vector<std::string> rangeCells{name + ", 95 % range", ""};
    for (const Column& column : kColumns) {
        std::vector<double> ratios = pairedRatios(ours, baseline, column);
        // Must come before the next line, which moves the ratios away; medianRange works on a
        // copy.
        const std::optional<std::pair<double, double>> range = medianRange(ratios);
        const std::optional<double> ratio = median(std::move(ratios));
        ratioCells.push_back(ratio ? formatFixed(*ratio) + "x" : std::string("-"));
        rangeCells.push_back(range ? formatFixed(range->first) + " to " + formatFixed(range->second)
                                   : std::string("-"));
    }
    return row(ratioCells) + row(rangeCells);
}

// Gives nullptr both for an unknown name and for a candidate without samples, so the caller needs
// one check. The pointer leads into results and is valid only while that vector stays unchanged.
const CandidateResult* withSamples(const std::vector<CandidateResult>& results,
                                   std::string_view name) {
    const auto it = std::find_if(results.begin(), results.end(),
                                 [name](const CandidateResult& r) { return r.name == name; });
    return it == results.end() || it->samples.empty() ? nullptr : &*it;
}

}  // namespace

std::optional<double> median(std::vector<double> values) {
    if (values.empty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) {
        return values[middle];
    }
    // With an even count the two middle values are averaged: 1, 2, 3, 10 gives 2.5.
    return (values[middle - 1] + values[middle]) / 2;
}

std::optional<std::pair<double, double>> medianRange(std::vector<double> values) {
    const std::size_t n = values.size();
    // Of n values, fewer than k lie below the median with the probability of a binomial(n, 1/2)
    // count below k; the range runs from the k-th smallest to the k-th largest for the largest k
    // that leaves at most 2.5 % on either side.
    const double logHalfPower = -static_cast<double>(n) * std::log(2.0);
    // lgamma(n + 1) is the logarithm of n!. Working in logarithms keeps large n within the range
    // of a double, which n! itself leaves beyond 170.
    const double logNFactorial = std::lgamma(static_cast<double>(n) + 1);
    double below = 0;  // probability of a count under k
    std::size_t k = 0;
    while (k < n) {
        const auto i = static_cast<double>(k);
        const double chance = std::exp(logNFactorial - std::lgamma(i + 1) -
                                       std::lgamma(static_cast<double>(n) - i + 1) + logHalfPower);
        // For n = 10 the chances of 0, 1 and 2 are about 0.001, 0.010 and 0.044. The first two add
        // up to 0.011, the third would pass 0.025, so the loop stops with k = 2.
        if (below + chance > 0.025) {
            break;
        }
        below += chance;
        ++k;
    }
    // Up to five values, even the chance of a zero count is at least 1/32, or 0.031, which is over
    // the limit, so there is no range. Six values, with 1/64, are the fewest that give one.
    if (k == 0) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    // k counts from one and the indices from zero: n = 10 and k = 2 take values[1] and values[8],
    // the second smallest and second largest.
    return std::pair{values[k - 1], values[n - k]};
}

std::string formatFixed(double value) {
    std::array<char, 64> buffer{};
    // to_chars ignores the locale, so the decimal sign stays a point. A number too long for the
    // buffer comes back as an error and is shown as "?".
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string reportTable(const std::vector<CandidateResult>& results, std::string_view ours,
                        const std::vector<std::string_view>& baselines) {
    std::string table = header();
    for (const CandidateResult& result : results) {
        table += resultRow(result);
    }
    const CandidateResult* top = withSamples(results, ours);
    for (const std::string_view baseline : baselines) {
        const CandidateResult* bottom = withSamples(results, baseline);
        // A baseline that is absent or has no samples is passed over without a row, and without
        // samples of ours the table ends after the medians.
        if (top != nullptr && bottom != nullptr) {
            table += ratioRows(*top, *bottom);
        }
    }
    return table;
}

}  // namespace quil::bench
