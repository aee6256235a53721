// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/reported_start.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "tests/harness/wait_until.h"

namespace quil::harness {

namespace {

// Starts a server and waits until it reports on a pipe. startReporting makes the pipe, tells the
// command the number of the writing end and hands that end to the child. readFirstLine then
// collects bytes until a newline, an end of file or the deadline, and its result decides between
// returning the process with its line and throwing the reason with the process's report.
enum class LineEnd { Whole, Closed, TimedOut };

// Reads up to the first newline; what came before it goes to line.
LineEnd readFirstLine(int fd, std::chrono::milliseconds timeout, std::string& line) {
    // Fixed once, so a server that writes in small pieces cannot stretch the timeout.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return LineEnd::TimedOut;
        }
        pollfd entry{fd, POLLIN, 0};
        // Covers both a timeout and an interrupted poll; the top of the loop works out the time
        // left and decides.
        if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        std::array<char, 256> buffer{};
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // 0 is the end of file: no writing end is open any more.
        if (got <= 0) {
            return LineEnd::Closed;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    // Set only for a whole line; whatever was read after the newline is dropped.
    line = text.substr(0, text.find('\n'));
    return LineEnd::Whole;
}

std::string whyNoLine(LineEnd end, ChildProcess& process, std::chrono::milliseconds timeout) {
    if (end == LineEnd::TimedOut) {
        return "wrote no line within " + std::to_string(timeout.count()) + " ms; ";
    }
    // The pipe mostly closes with the end of the process: wait a little for that end to be seen.
    process.waitForExit(std::chrono::seconds(5));
    return "closed its end of the pipe before a whole line; ";
}

}  // namespace

ReportedStart startReporting(
    const std::function<std::vector<std::string>(const std::string& fd)>& command,
    const std::vector<std::string>& environment, const std::string& logPath,
    std::chrono::milliseconds timeout) {
    std::array<int, 2> fds{};
    // Close-on-exec keeps the pipe out of programs that other code starts meanwhile; the writing
    // end is passed to the child by name in the SpawnRequest.
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
    const std::vector<std::string> argv = command(std::to_string(fds[1]));
    ReportedStart start;
    try {
        start.process =
            std::make_unique<ChildProcess>(SpawnRequest{argv, environment, logPath, fds[1]});
    } catch (...) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw;
    }
    ::close(fds[1]);
    // This process's own writing end must be closed by now. Were it open, the death of the child
    // would bring no end of file, and the read would last until the timeout.
    const LineEnd end = readFirstLine(fds[0], timeout, start.line);
    ::close(fds[0]);
    if (end != LineEnd::Whole) {
        // Asked first, so that the report sees the end it waited for.
        const std::string why = whyNoLine(end, *start.process, timeout);
        throw std::runtime_error(argv.front() + " did not come up: it " + why +
                                 start.process->report());
    }
    return start;
}

}  // namespace quil::harness
