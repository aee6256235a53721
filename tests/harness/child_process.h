// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quil::harness {

struct SpawnRequest {
    std::vector<std::string> argv{};         // argv[0] is looked up in PATH when it has no slash
    std::vector<std::string> environment{};  // the child's whole environment, "NAME=value"
    std::string logPath{};                   // stdout and stderr go here; empty: /dev/null
    int inheritedFd = -1;                    // a descriptor the child keeps under its number
    int stdoutFd = -1;                       // where stdout goes instead of the log
    bool stderrWithoutReader = false;        // stderr: a pipe whose reading end is already closed
};

// A process started by a test or the benchmark. It is ended by its pid and reaped at the latest
// when the object goes away, so no test leaves a process behind.
class ChildProcess {
  public:
    // Throws std::runtime_error when the process cannot be made or its program cannot be run.
    explicit ChildProcess(const SpawnRequest& request);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    // Taken in the child right before exec, so that fork and the parent's scheduling are not
    // counted.
    std::chrono::steady_clock::time_point execTime() const { return execTime_; }
    bool running() const;
    // "running", or how the process ended, as describeExit() puts it.
    std::string state() const;
    // The raw wait status once the process has ended, nothing when it is still running after
    // the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // The raw wait status, waiting as long as it takes.
    int wait();
    void signal(int signalNumber);
    // SIGTERM, and SIGKILL when it is still running after the grace time.
    void stop(std::chrono::milliseconds grace = std::chrono::seconds(3));

    // For a failure message: the program, its pid, how it ended and how long it lived (up to
    // when its end was seen) or how long it has run, and the last lines of its log.
    std::string report() const;

  private:
    bool reap() const;
    std::string lifetime() const;

    std::string program_;
    std::string logPath_;
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point execTime_;
    mutable std::optional<int> status_;  // filled in by reap(), which a check for life may call
    mutable std::chrono::steady_clock::time_point endSeen_;
};

// "exit 0", "signal 9" or "running", for readable expectations.
std::string describeExit(const std::optional<int>& waitStatus);

}  // namespace quil::harness
