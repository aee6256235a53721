// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/tool_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "tests/harness/child_process.h"

namespace quil::harness {

namespace {

// Reads until end of file; false when the deadline passed first.
bool readAll(int fd, std::string& output, std::chrono::seconds timeout) {
    // The deadline is fixed once, so a tool that keeps writing a little at a time cannot stretch
    // it.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::array<char, 65536> buffer{};
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, POLLIN, 0};
        // A wait that times out or is interrupted goes back to the check of the time left.
        if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // poll also wakes when the writer hangs up, and read then gives 0, the end of the output.
        // A read error gives false, just as a timeout does.
        if (got <= 0) {
            return got == 0;
        }
        output.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment, std::chrono::seconds timeout) {
    std::array<int, 2> pipeFds{};
    ToolResult result;
    // Close-on-exec keeps these descriptors from leaking into executed programs, where a stray
    // write end would hold back the end of file.
    if (::pipe2(pipeFds.data(), O_CLOEXEC) != 0) {
        return result;
    }
    std::unique_ptr<ChildProcess> tool;
    try {
        tool = std::make_unique<ChildProcess>(
            SpawnRequest{.argv = argv, .environment = environment, .stdoutFd = pipeFds[1]});
    } catch (const std::runtime_error&) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        // waitStatus still has its initial -1 here, which tells the caller that the tool did not
        // start.
        return result;
    }
    ::close(pipeFds[1]);
    // The parent's own write end has to be closed before this, or the end of file would never
    // come.
    const bool finished = readAll(pipeFds[0], result.output, timeout);
    ::close(pipeFds[0]);
    if (!finished) {
        // The kill comes before wait(), which could otherwise block on a tool that is still
        // running.
        tool->signal(SIGKILL);
    }
    const int status = tool->wait();
    result.waitStatus = finished ? status : -1;
    return result;
}

}  // namespace quil::harness
