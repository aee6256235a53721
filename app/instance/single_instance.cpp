// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/instance/lock_holder.h"
#include "runtime/report_text.h"
#include "runtime/system_reason.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

constexpr const char* kLockName = "sevrondale-quilnorth.lock";

// Failures of the open that mean something other than a regular file lies at the lock's path:
// a symbolic link, a directory, a socket or a file the user may not read.
bool isForeignEntry(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO || error == EACCES ||
           error == ENOTDIR;
}

// The lock file, never following a link nor waiting on a FIFO. -1 with errno set on failure;
// anything but a regular file counts as EISDIR.
int openLockFile(int directory) {
    const int descriptor =
        ::openat(directory, kLockName,
                 O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        // A umask of 0777 would leave a lock that the next start takes for a foreign file.
        ::fchmod(descriptor, 0600);
        return descriptor;
    }
    ::close(descriptor);
    errno = EISDIR;
    return -1;
}

// Starts that find a foreign entry replace it under a lock on the directory itself, so that no
// start removes a lock file that another has just made and locked. A normal start never takes it.
bool lockDirectory(int directory) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 2s;
    while (::flock(directory, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

void reportCheckOff(const std::string& reason) {
    const std::string line =
        translations::translate("SingleInstance",
                                "sevrondale-quilnorth: the single-instance check is off: ") +
        reason + "\n";
    std::fputs(line.c_str(), stderr);
}

std::string failure(const std::string& path, int error) {
    return runtime::reportText(path) + ": " + runtime::systemReason(error);
}

}  // namespace

SingleInstance::SingleInstance(std::string runtimeDirectory)
    : directory_(std::move(runtimeDirectory)) {
    if (directory_.empty()) {
        reportCheckOff(
            translations::translate("SingleInstance", "no runtime directory (XDG_RUNTIME_DIR)"));
        return;
    }
    const UniqueFd directory(
        ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!directory.valid()) {
        reportCheckOff(failure(directory_, errno));
        return;
    }
    const std::string path = directory_ + "/" + kLockName;
    lock_.reset(openLockFile(directory.get()));
    if (!lock_.valid() && isForeignEntry(errno)) {
        if (!replaceForeignEntry(directory.get(), path)) {
            return;
        }
    }
    if (!lock_.valid()) {
        reportCheckOff(failure(path, errno));
        return;
    }
    takeLock(path);
}

// Under the directory's lock, the entry is looked at again: another start may have replaced it
// meanwhile. False when the directory's lock could not be had (and the check is off).
bool SingleInstance::replaceForeignEntry(int directory, const std::string& path) {
    if (!lockDirectory(directory)) {
        reportCheckOff(failure(directory_, errno));
        return false;
    }
    lock_.reset(openLockFile(directory));
    std::error_code removal;
    if (!lock_.valid() && isForeignEntry(errno)) {
        std::filesystem::remove_all(path, removal);
        lock_.reset(openLockFile(directory));
    }
    // What kept the entry there says more than what lies there still ("Is a directory").
    const int error = removal ? removal.value() : errno;
    ::flock(directory, LOCK_UN);
    errno = error;
    return true;
}

void SingleInstance::takeLock(const std::string& path) {
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) == 0) {
        check_ = InstanceCheck::First;
    } else if (errno == EWOULDBLOCK) {
        check_ = InstanceCheck::AlreadyRunning;
    } else {
        reportCheckOff(failure(path, errno));
    }
}

std::optional<pid_t> SingleInstance::holder() const {
    return lock_.valid() ? flockHolderOf(lock_.get()) : std::nullopt;
}

}  // namespace quil::app
