// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/start_measurement.h"

#include "bench/startup/candidate.h"
#include "bench/startup/cpu_time.h"
#include "bench/startup/memory_usage.h"
#include "tests/harness/child_process.h"
#include "tests/harness/temp_tree.h"

namespace quil::bench {

namespace {

double millisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// For example, 1732 KiB becomes about 1.69 MiB.
double mebibytes(std::int64_t kibibytes) {
    return static_cast<double>(kibibytes) / 1024.0;
}

// The same small, fixed environment for every candidate, so none reads the caller's settings;
// then the candidate's own settings, then those given on the command line. The session bus is
// one that does not answer: where dbus-launch is installed, every Qt start would otherwise
// launch a bus of its own, timed with it and left running after it.
std::vector<std::string> environmentFor(const Candidate& candidate,
                                        const harness::TempTree& scratch,
                                        const MeasureSettings& settings) {
    std::vector<std::string> environment{
        "PATH=/usr/local/bin:/usr/bin:/bin",
        "LANG=C.UTF-8",
        "DISPLAY=" + settings.display,
        "QT_QPA_PLATFORM=xcb",
        "HOME=" + scratch.makeDirectory("home", 0700).string(),
        "XDG_RUNTIME_DIR=" + scratch.makeDirectory("runtime", 0700).string(),
        "XDG_STATE_HOME=" + scratch.makeDirectory("state", 0700).string(),
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (scratch.root() / "no-session-bus").string(),
    };
    for (const std::string& extra : candidate.environment) {
        setVariable(environment, extra);
    }
    for (const std::string& extra : settings.extraEnvironment) {
        setVariable(environment, extra);
    }
    return environment;
}

}  // namespace

StartOutcome measureStart(const Candidate& candidate, const MeasureSettings& settings,
                          WindowWatcher& watcher) {
    const harness::TempTree scratch;
    const harness::SpawnRequest request{candidate.argv,
                                        environmentFor(candidate, scratch, settings)};
    watcher.arm();
    harness::ChildProcess process(request);
    const WindowTimes times = watcher.watch(process.pid(), settings.timeout, settings.quiet);
    const std::string within = " within " + std::to_string(settings.timeout.count()) + " ms";
    if (!times.mapped) {
        return {std::nullopt, "no window of its own was mapped" + within};
    }
    if (!times.firstFrame) {
        return {std::nullopt, "its window was mapped but not painted" + within};
    }
    const std::optional<MemoryUsage> memory = readMemoryUsage(process.pid());
    const std::optional<std::int64_t> cpu = cpuNanoseconds(process.pid());
    if (!memory || !cpu || !process.running()) {
        return {std::nullopt, "it ended before its memory and CPU time could be read"};
    }
    process.stop();
    const Sample sample{
        .mapMs = millisecondsBetween(process.execTime(), *times.mapped),
        .firstFrameMs = millisecondsBetween(process.execTime(), *times.firstFrame),
        .paintedMs = millisecondsBetween(process.execTime(), *times.painted),
        .cpuMs = static_cast<double>(*cpu) / 1e6,
        .rssMiB = mebibytes(memory->rssKiB),
        .pssMiB = mebibytes(memory->pssKiB),
        .dirtyMiB = mebibytes(memory->privateDirtyKiB),
    };
    return {sample, {}};
}

}  // namespace quil::bench
