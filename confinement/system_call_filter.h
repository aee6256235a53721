// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quil::confinement {

struct SystemCallFilter {
    // Sockets of every family (for an X display over TCP); else Unix sockets only.
    bool networkSockets = false;
    // ptrace and signals to other processes, which the leak checker of a sanitizer build needs
    // at exit.
    bool tracing = false;
};

// Installs, for every thread of the process, a seccomp filter that fails the system calls a
// calculator never makes: running a program, tracing, signalling or reading another process, BPF,
// performance counters, userfaultfd, mounts, namespaces, kernel modules, and sockets
// other than Unix ones. False where the kernel refused it.
bool applySystemCallFilter(const SystemCallFilter& filter);

}  // namespace quil::confinement
