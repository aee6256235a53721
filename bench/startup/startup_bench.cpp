// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time and memory of the calculator beside xcalc (the floor for any X program) and a
// bare Qt Widgets window of the same size with 18 buttons (the floor for the toolkit), also with
// its buttons in five sizes and with the calculator's kinds of controls.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/startup/bench_options.h"
#include "bench/startup/report_table.h"
#include "bench/startup/start_measurement.h"
#include "tests/harness/environment.h"
#include "tests/harness/session_bus.h"
#include "tests/harness/xvfb_server.h"

namespace {

using quil::bench::BenchOptions;
using quil::bench::Candidate;
using quil::bench::CandidateResult;
using quil::bench::MeasureSettings;

constexpr const char* kOurs = "sevrondale-quilnorth";
constexpr const char* kOursUnconfined = "sevrondale-quilnorth --no-confinement";
constexpr const char* kBare = "bare Qt window";
constexpr const char* kBareSizes = "bare Qt window, 5 sizes";
constexpr const char* kBareFields = "bare Qt window, its controls";
constexpr const char* kFaceSizes = "8.25,9.75,12,13.5,17.25";

std::filesystem::path benchFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<Candidate> candidates(const BenchOptions& options) {
    const std::filesystem::path here = benchFolder();
    const std::string app =
        options.appPath.empty() ? (here.parent_path() / "app" / kOurs).string() : options.appPath;
    const std::string bare =
        options.barePath.empty() ? (here / "bare_window").string() : options.barePath;
    // In a UTF-8 locale Xt loads a font set for xcalc, core fonts of a dozen scripts, which
    // costs it some 40 ms in the server; the floor is xcalc at its cheapest. The bare window's
    // second run shows as many sizes of a face as the calculator does: each size costs the
    // toolkit a font engine and a fontconfig match. The third has the calculator's kinds of
    // controls in its face, as plain Qt code would make them. The calculator's ratio to itself
    // unconfined is what its confinement costs.
    std::vector<Candidate> all{
        {"xcalc", {options.xcalcPath}, {"LANG=C"}},
        {kBare, {bare}, {}},
        {kBareSizes, {bare, "--sizes", kFaceSizes}, {}},
        {kBareFields, {bare, "--sizes", kFaceSizes, "--face", "Liberation Sans", "--fields"}, {}},
        {kOurs, {app}, {}},
        {kOursUnconfined, {app, "--no-confinement"}, {}}};
    all.insert(all.end(), options.extraCandidates.begin(), options.extraCandidates.end());
    return all;
}

// Files one start. A candidate that cannot be started, or shows no painted window, counts as
// an attempt without a sample, and the reason goes to stderr.
void measureInto(const Candidate& candidate, const MeasureSettings& settings, int round,
                 quil::bench::WindowWatcher& watcher, CandidateResult& result) {
    ++result.attempts;
    try {
        const quil::bench::StartOutcome outcome =
            quil::bench::measureStart(candidate, settings, watcher);
        if (outcome.sample) {
            result.samples.push_back(*outcome.sample);
            result.samples.back().round = round;
        } else {
            std::cerr << candidate.name << ": " << outcome.failure << "\n";
        }
    } catch (const std::runtime_error& error) {
        std::cerr << candidate.name << ": " << error.what() << "\n";
    }
}

// Interleaved rounds, each starting one candidate later than the round before, so that no
// candidate always runs right after the same other one.
std::vector<CandidateResult> runRounds(const BenchOptions& options,
                                       const MeasureSettings& settings) {
    const std::vector<Candidate> all = candidates(options);
    std::vector<CandidateResult> results;
    for (const Candidate& candidate : all) {
        results.push_back({candidate.name, 0, {}});
    }
    std::vector<CandidateResult> warmups = results;
    quil::bench::WindowWatcher watcher(settings.display);
    const int total = options.warmupRounds + options.rounds;
    for (int round = 0; round < total; ++round) {
        auto& filed = round < options.warmupRounds ? warmups : results;
        for (std::size_t step = 0; step < all.size(); ++step) {
            const std::size_t index = (step + static_cast<std::size_t>(round)) % all.size();
            measureInto(all[index], settings, round, watcher, filed[index]);
        }
    }
    return results;
}

// How long Xvfb and the session bus may take to come up.
constexpr std::chrono::milliseconds kHelperPatience{15000};

// The first three fields of /proc/loadavg: the load over the last 1, 5 and 15 minutes.
std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int run(const BenchOptions& options) {
    const std::vector<std::string> environment = quil::harness::inheritedEnvironment();
    const quil::harness::XvfbServer server({"1280x1024x24"}, environment, {}, kHelperPatience);
    std::unique_ptr<quil::harness::SessionBus> bus;
    MeasureSettings settings;
    if (options.sessionBus) {
        bus = std::make_unique<quil::harness::SessionBus>(environment, std::string{},
                                                          kHelperPatience);
        settings.extraEnvironment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus->address());
    }
    settings.display = server.display();
    settings.timeout = options.timeout;
    settings.quiet = options.quiet;
    settings.extraEnvironment.insert(settings.extraEnvironment.end(), options.environment.begin(),
                                     options.environment.end());
    const std::string loadBefore = loadAverage();
    const std::vector<CandidateResult> results = runRounds(options, settings);
    std::cout << "Start-up on Xvfb 1280x1024x24 without a window manager, "
              << (bus ? "with a session bus of its own" : "without a session bus")
              << ", medians of " << options.rounds << " interleaved rounds after "
              << options.warmupRounds << " warm-up. Times from exec; painted = last damage before "
              << options.quiet.count()
              << " ms without any; CPU and memory once idle; a ratio is the median of the ratios "
                 "within each round, and the row under it the range that holds that median 95 "
                 "times in 100. xcalc in LANG=C, the Qt programs in C.UTF-8. Load average "
              << loadBefore << " before, " << loadAverage() << " after.\n\n"
              << quil::bench::reportTable(results, kOurs,
                                          {kBare, kBareSizes, kBareFields, kOursUnconfined});
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const BenchOptions options =
            quil::bench::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << quil::bench::usage();
            return 0;
        }
        return run(options);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "startup_bench: " << error.what() << "\n";
        return 1;
    }
}
