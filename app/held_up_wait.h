// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quil::app {

// A system call a thread is blocked in: its number and its six arguments, as the kernel shows
// them in /proc/<pid>/task/<tid>/syscall.
struct BlockedCall {
    long number = -1;
    std::array<unsigned long, 6> arguments{};
};

// The call that a line of /proc/.../syscall shows; none for a thread that runs or waits outside a
// system call ("running", "-1 …") or a line that is no such line.
std::optional<BlockedCall> parseBlockedCall(std::string_view line);

// What the call waits on, where it names something a person can look for: the path a blocking
// open waits for (a FIFO), the path of a socket's other end or of a FIFO that a read, write,
// connect or poll waits on. "" where it names nothing of the kind (a futex, a pipe, an eventfd).
// The call must be one of this process's threads: its arguments are read in this process.
std::string describeBlockedCall(const BlockedCall& call);

// What the thread of this process waits on, as describeBlockedCall says; "" where it says nothing.
std::string describeWaitOfThread(pid_t thread);

// What this process's D-Bus thread, when it has one, waits on; "" when it waits on nothing named.
std::string describeWaitOfDBusThread();

}  // namespace quil::app
