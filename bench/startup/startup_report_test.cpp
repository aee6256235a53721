// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/startup/bench_options.h"
#include "bench/startup/candidate.h"
#include "bench/startup/cpu_time.h"
#include "bench/startup/memory_usage.h"
#include "bench/startup/report_table.h"

namespace quil::bench {
namespace {

// Checks the parts of the start-up benchmark that need neither an X server nor a started program:
// editing environment lists, reading process accounting text, the median and its range, the report
// table and the command line. The tests feed literal input and compare exact results, so the
// table's column order, rounding and row wording are pinned here too. The table tests share a
// header, a builder of results and the row shown when no range can be given. One test changes the
// process-wide numeric locale and puts it back before it ends.
TEST(SetVariable, ReplacesTheEntryOfTheSameNameOnly) {
    std::vector<std::string> environment{"LANG=C.UTF-8", "LANGUAGE=pl", "HOME=/h"};
    // The old LANG entry goes and the new one lands at the end, after HOME; the comparison below
    // is ordered. LANGUAGE must survive, so the name has to match up to its "=", not as a prefix.
    setVariable(environment, "LANG=C");
    // Only the first "=" ends the name, so the value here is "a=b".
    setVariable(environment, "QT_X=a=b");
    EXPECT_EQ(environment,
              (std::vector<std::string>{"LANGUAGE=pl", "HOME=/h", "LANG=C", "QT_X=a=b"}));
}

struct RollupCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters
    // and digits.
    const char* name;
    const char* text;
    // Empty when the parser must refuse the whole text.
    std::optional<MemoryUsage> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RollupCase; without it a failure would print the case as raw bytes.
void PrintTo(const RollupCase& c, std::ostream* out) {
    *out << c.name << ": ";
    if (c.expected) {
        *out << c.expected->rssKiB << " " << c.expected->pssKiB << " "
             << c.expected->privateDirtyKiB << " KiB";
    } else {
        *out << "nothing";
    }
}

class SmapsRollup : public testing::TestWithParam<RollupCase> {};

TEST_P(SmapsRollup, ReadsRssPssAndPrivateDirty) {
    const RollupCase& c = GetParam();
    const std::optional<MemoryUsage> usage = parseSmapsRollup(c.text);
    // Fatal, so the reads of both optionals below never happen when just one of them holds a
    // value.
    ASSERT_EQ(usage.has_value(), c.expected.has_value());
    if (usage) {
        EXPECT_EQ(usage->rssKiB, c.expected->rssKiB);
        EXPECT_EQ(usage->pssKiB, c.expected->pssKiB);
        EXPECT_EQ(usage->privateDirtyKiB, c.expected->privateDirtyKiB);
    }
}

// One absent or malformed field among the three makes the whole result empty, not a zero in its
// place. The Pss_ lines guard against prefix matches: in PssPartsBeforePss, Pss_Anon comes first
// with 7, yet 9 is expected. That text also ends without a newline.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmapsRollup,
    testing::Values(
        RollupCase{"KernelLayout",
                   "5627000ed000-7ffea88c4000 ---p 00000000 00:00 0    [rollup]\n"
                   "Rss:                1732 kB\nPss:                 263 kB\n"
                   "Pss_Dirty:           112 kB\nPss_Anon:            112 kB\n"
                   "Shared_Clean:       1580 kB\nShared_Dirty:          0 kB\n"
                   "Private_Clean:        40 kB\nPrivate_Dirty:       112 kB\n"
                   "SwapPss:               0 kB\n",
                   MemoryUsage{1732, 263, 112}},
        RollupCase{"PssPartsBeforePss",
                   "Pss_Anon: 7 kB\nRss: 20 kB\nPrivate_Dirty: 3 kB\nPss: 9 kB\n"
                   "Private_Clean: 2 kB",
                   MemoryUsage{20, 9, 3}},
        RollupCase{"MissingPss",
                   "Rss: 20 kB\nPss_Anon: 7 kB\nPrivate_Clean: 1 kB\n"
                   "Private_Dirty: 1 kB\n",
                   std::nullopt},
        RollupCase{"MissingPrivateDirty", "Rss: 20 kB\nPss: 9 kB\n", std::nullopt},
        RollupCase{"NameAlone", "Rss\nPss: 9 kB\nPrivate_Clean: 1 kB\nPrivate_Dirty: 1 kB\n",
                   std::nullopt},
        RollupCase{"NoUnit", "Rss: 20\nPss: 9 kB\nPrivate_Clean: 1 kB\nPrivate_Dirty: 1 kB\n",
                   std::nullopt},
        RollupCase{"NotANumber",
                   "Rss: lots kB\nPss: 9 kB\nPrivate_Clean: 1 kB\nPrivate_Dirty: 1 kB\n",
                   std::nullopt},
        RollupCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<RollupCase>& info) { return info.param.name; });

TEST(Schedstat, TakesTheRuntimeFieldOnly) {
    EXPECT_EQ(parseSchedstatRuntime("472600836 68341952 830\n"), 472600836);
    // A runtime of zero is a valid reading and must stay distinct from an unreadable text.
    EXPECT_EQ(parseSchedstatRuntime("0 0 0\n"), 0);
    EXPECT_EQ(parseSchedstatRuntime(""), std::nullopt);
    // Leading digits are not enough: the field has to end at a separator, so neither "4726x" nor a
    // lone number cut off before its space is accepted.
    EXPECT_EQ(parseSchedstatRuntime("4726x 1 2\n"), std::nullopt);
    EXPECT_EQ(parseSchedstatRuntime("472600836"), std::nullopt);
}

TEST(Median, MiddleOfOddCountsAndMeanOfTheTwoMiddlesOfEvenCounts) {
    EXPECT_EQ(median({}), std::nullopt);
    EXPECT_EQ(median({4.0}), 4.0);
    EXPECT_EQ(median({9.0, 1.0, 5.0}), 5.0);
    // Sorted this is 1, 2, 4, 8, and (2 + 4) / 2 = 3; the input order must not matter.
    EXPECT_EQ(median({8.0, 1.0, 4.0, 2.0}), 3.0);
}

// At six values the chance that all lie on one side, below the lowest rank, is 1/64, about 1.6 %,
// so rank 1 qualifies; at five it is 1/32, about 3.1 %, so no rank does. At nine, rank 2 leaves
// 10/512, about 2 %, which gives 2 to 8.
TEST(MedianRange, RunsBetweenTheBinomialRanksOfTheSortedValues) {
    struct Case {
        const char* name;
        std::size_t count;
        std::optional<std::pair<double, double>> range;  // of the values 1, 2, ... count, shuffled
    };
    // With n values the range is the k-th smallest to the k-th largest, k the largest rank that
    // leaves no more than 2.5 % of a binomial(n, 1/2) below it.
    const std::vector<Case> cases{
        {"none", 0, std::nullopt},
        {"five, too few", 5, std::nullopt},
        {"six, all of them", 6, {{1, 6}}},
        {"eight, still all", 8, {{1, 8}}},
        {"nine", 9, {{2, 8}}},
        {"twenty", 20, {{6, 15}}},
        {"a hundred", 100, {{40, 61}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> values;
        for (std::size_t i = 0; i < c.count; ++i) {
            // Multiplying by 7 yields each of 1 to count once as long as count is not a multiple
            // of 7; nine gives 1, 8, 6, 4, 2, 9, 7, 5, 3. A new case with 7 or 14 values would get
            // duplicates instead.
            values.push_back(static_cast<double>((i * 7) % c.count + 1));
        }
        EXPECT_EQ(medianRange(values), c.range);
    }
}

TEST(FormatFixed, UsesAPointWhateverTheCLocale) {
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // A failed call leaves the locale as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    // The double nearest to 1.505 lies just below it, hence 1.50 and not 1.51.
    EXPECT_EQ(formatFixed(1.505), "1.50");
    EXPECT_EQ(formatFixed(41.0), "41.00");
    // The checks above are non-fatal, so this line is reached even when one fails and later tests
    // do not inherit the German locale.
    std::setlocale(LC_NUMERIC, before.c_str());
}

constexpr const char* kHeader =
    "| candidate | runs | map ms | first frame ms | painted ms | CPU ms | RSS MiB | PSS MiB | "
    "dirty MiB |\n"
    "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n";

// Samples are written by position: map, first frame, painted, CPU, RSS, PSS, dirty, round. A
// sample that stops before the last one belongs to round 0.
CandidateResult result(const char* name, int attempts, std::vector<Sample> samples) {
    return {name, attempts, std::move(samples)};
}

// The runs cell stays blank, as in the ratio rows; the seven dashes stand for the measured
// columns.
std::string tooFewForARange(const std::string& name) {
    return "| " + name + ", 95 % range |  | - | - | - | - | - | - | - |\n";
}

TEST(ReportTable, MediansPerCandidateAndTheRatiosOfOursToEachBaselineRoundByRound) {
    // Map times of ours over base give 20/10, 0/12 and 22/11, so the median is 2.00. "wide" shares
    // only round 2 with ours: 22/40 = 0.55. "lone" has only round 7, which ours lacks, so its
    // ratios are dashes, while "absent" has no result and gets no row.
    const std::vector<CandidateResult> results{
        result("base", 3,
               {{10, 40, 50, 30, 30, 10, 4, 0},
                {12, 44, 48, 31, 30, 12, 4, 1},
                {11, 42, 49, 29, 30, 11, 4, 2}}),
        result("ours", 3,
               {{20, 50, 60, 45, 33, 22, 5, 0},
                {0, 0, 0, 0, 0, 0, 0, 1},
                {22, 60, 65, 50, 36, 22, 6, 2}}),
        result("wide", 1, {{40, 100, 120, 90, 66, 44, 10, 2}}),
        result("lone", 1, {{40, 100, 120, 90, 66, 44, 10, 7}}),
    };
    // Medians of the ratios of each round, not ratios of the medians (which would be 1.82x,
    // 1.19x, 1.22x, ... for base).
    EXPECT_EQ(reportTable(results, "ours", {"base", "wide", "lone", "absent"}),
              std::string(kHeader) +
                  "| base | 3 | 11.00 | 42.00 | 49.00 | 30.00 | 30.00 | 11.00 | 4.00 |\n"
                  "| ours | 3 | 20.00 | 50.00 | 60.00 | 45.00 | 33.00 | 22.00 | 5.00 |\n"
                  "| wide | 1 | 40.00 | 100.00 | 120.00 | 90.00 | 66.00 | 44.00 | 10.00 |\n"
                  "| lone | 1 | 40.00 | 100.00 | 120.00 | 90.00 | 66.00 | 44.00 | 10.00 |\n"
                  "| ours / base |  | 2.00x | 1.25x | 1.20x | 1.50x | 1.10x | 2.00x | 1.25x |\n" +
                  tooFewForARange("ours / base") +
                  "| ours / wide |  | 0.55x | 0.60x | 0.54x | 0.56x | 0.55x | 0.50x | 0.60x |\n" +
                  tooFewForARange("ours / wide") +
                  "| ours / lone |  | - | - | - | - | - | - | - |\n" +
                  tooFewForARange("ours / lone"));
}

TEST(ReportTable, ARangeRowBoundsEachMedianRatioOnceThereAreSixRounds) {
    std::vector<Sample> base;
    std::vector<Sample> ours;
    for (int round = 0; round < 6; ++round) {
        const double step = round;
        base.push_back({10, 10, 10, 10, 10, 10, 10, round});
        // Map ratios rise from 1.0 to 1.5 while CPU ratios fall from 2.0 to 1.5, so the CPU range
        // comes out low end first only if the ratios are sorted. With six rounds the range is the
        // smallest to the largest.
        ours.push_back({10 + step, 11, 12, 20 - step, 10, 10, 10, round});
    }
    const std::string table =
        reportTable({result("base", 6, base), result("ours", 6, ours)}, "ours", {"base"});
    EXPECT_NE(table.find("| ours / base, 95 % range |  | 1.00 to 1.50 | 1.10 to 1.10 | "
                         "1.20 to 1.20 | 1.50 to 2.00 | 1.00 to 1.00 | 1.00 to 1.00 | "
                         "1.00 to 1.00 |\n"),
              std::string::npos)
        << table;
}

// When samples are fewer than attempts, the runs cell reads "1 of 2" instead of a plain count.
TEST(ReportTable, ACandidateWithoutWindowsShowsItAndGetsNoRatio) {
    const std::vector<CandidateResult> results{
        result("base", 2, {{10, 40, 45, 20, 30, 10, 4}}),
        result("ours", 2, {}),
    };
    const std::string noWindow = " no window |";
    std::string oursRow = "| ours | 0 of 2 |";
    for (int column = 0; column < 7; ++column) {
        oursRow += noWindow;
    }
    EXPECT_EQ(reportTable(results, "ours", {"base"}),
              std::string(kHeader) +
                  "| base | 1 of 2 | 10.00 | 40.00 | 45.00 | 20.00 | 30.00 | 10.00 | 4.00 |\n" +
                  oursRow + "\n");
}

TEST(BenchOptions, ReadsBothFlagFormsAndKeepsDefaults) {
    // --session-bus takes no value, so the --env after it must still be read as a flag. Repeated
    // --env settings add up in order, in either form.
    const BenchOptions options =
        parseOptions({"--rounds", "3", "--warmup=0", "--session-bus", "--env", "QT_X=a=b",
                      "--env=B=1", "--app", "/x/app"});
    EXPECT_EQ(options.rounds, 3);
    EXPECT_TRUE(options.sessionBus);
    EXPECT_FALSE(parseOptions({"--rounds", "3"}).sessionBus);
    EXPECT_EQ(options.warmupRounds, 0);
    EXPECT_EQ(options.environment, (std::vector<std::string>{"QT_X=a=b", "B=1"}));
    EXPECT_EQ(options.appPath, "/x/app");
    EXPECT_EQ(options.quiet.count(), 300);
    EXPECT_EQ(options.xcalcPath, "xcalc");
}

TEST(BenchOptions, CandidatesTakeLeadingSettingsAsTheirEnvironment) {
    // The candidate's name ends at the first "=". Words of the form NAME=value then count as
    // settings up to the first other word, the program; B=2 comes after it and so stays an
    // argument.
    const BenchOptions options =
        parseOptions({"--candidate", "no im=QT_IM_MODULE=none A=b=c /x/app --flag=1 B=2",
                      "--candidate=plain=app"});
    // Fatal, because the elements are indexed below.
    ASSERT_EQ(options.extraCandidates.size(), 2u);
    const Candidate& first = options.extraCandidates[0];
    EXPECT_EQ(first.name, "no im");
    EXPECT_EQ(first.environment, (std::vector<std::string>{"QT_IM_MODULE=none", "A=b=c"}));
    EXPECT_EQ(first.argv, (std::vector<std::string>{"/x/app", "--flag=1", "B=2"}));
    EXPECT_EQ(options.extraCandidates[1].name, "plain");
    EXPECT_EQ(options.extraCandidates[1].argv, (std::vector<std::string>{"app"}));
    EXPECT_TRUE(options.extraCandidates[1].environment.empty());
}

TEST(BenchOptions, RejectsWhatItCannotUse) {
    // Covers a zero count, trailing characters, a missing value, an empty name, a setting without
    // "=", an unknown flag and a negative time. The exception type matters: main turns
    // invalid_argument into exit status 2, other exceptions into 1.
    const std::vector<std::vector<std::string>> bad{
        {"--rounds", "0"},    {"--rounds", "7x"}, {"--rounds"},      {"--env", "=1"},
        {"--env", "NOVALUE"}, {"--speed", "1"},   {"--quiet-ms=-5"},
    };
    for (const auto& arguments : bad) {
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments.back() : ""));
        EXPECT_THROW(parseOptions(arguments), std::invalid_argument);
    }
}

}  // namespace
}  // namespace quil::bench
