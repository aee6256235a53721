// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace quil::app {

// The process that holds an flock on the file with the device and inode, as a text in the form
// of /proc/locks gives it; none when no line shows one (the pid of a holder outside this
// process's pid namespace shows as none too). Waiters ("->") hold nothing.
std::optional<pid_t> flockHolderIn(std::string_view procLocks, dev_t device, ino_t inode);

// The process that holds an flock on the file open at the descriptor, from /proc/locks.
std::optional<pid_t> flockHolderOf(int fd);

}  // namespace quil::app
