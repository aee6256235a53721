// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "app/instance/unique_fd.h"

namespace quil::app {

enum class InstanceCheck {
    First,           // this start holds the lock
    AlreadyRunning,  // another instance holds it
    Off,             // no lock could be taken; the start runs unchecked
};

// The per-user lock that lets one instance run: an flock held on sevrondale-quilnorth.lock in
// the private runtime directory for the program's life. The kernel drops it with its holder
// however that ends, so nothing left on disk keeps a later start out; anything but a regular
// file at the lock's path is replaced. When no lock can be taken, one line on stderr says so.
class SingleInstance {
  public:
    // Looks for the lock in the runtime directory; "" for none, and the check is off.
    explicit SingleInstance(std::string runtimeDirectory);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    InstanceCheck check() const { return check_; }
    // The runtime directory the lock was looked for in; "" when there is none.
    const std::string& directory() const { return directory_; }
    // The process that holds the lock, where the system tells.
    std::optional<pid_t> holder() const;

  private:
    bool replaceForeignEntry(int directoryDescriptor, const std::string& path);
    void takeLock(const std::string& path);

    std::string directory_;
    UniqueFd lock_;
    InstanceCheck check_ = InstanceCheck::Off;
};

}  // namespace quil::app
