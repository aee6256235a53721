// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/state_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace quil::runtime {

namespace {

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string joined(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.ends_with('/')) {
        path += '/';
    }
    path += name;
    return path;
}

bool isDirectory(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a directory counts as one.
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool makeOneDirectory(const std::string& path, std::vector<std::string>* made) {
    if (isDirectory(path)) {
        return true;
    }
    if (::mkdir(path.c_str(), 0700) == 0) {
        // Only a level that mkdir itself created is recorded, so that undoing spares directories
        // that were there before.
        if (made != nullptr) {
            made->push_back(path);
        }
        return true;
    }
    // Someone else may have made it meanwhile; a file in the way also gives EEXIST, and is
    // said to be no directory.
    if (errno != EEXIST) {
        return false;
    }
    if (isDirectory(path)) {
        return true;
    }
    // Set last, since the stat call in isDirectory may change errno.
    errno = ENOTDIR;
    return false;
}

// The home directory that the password database gives the user, "" when it has none.
std::string accountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    // pw_dir points into buffer, so the path is returned as a string of its own.
    return found->pw_dir;
}

}  // namespace

std::string stateDirectoryFrom(const char* xdgStateHome, const char* home) {
    if (isAbsolute(xdgStateHome)) {
        return xdgStateHome;
    }
    // A relative home would move the state with the working directory; treat it as unknown.
    if (isAbsolute(home)) {
        return joined(home, ".local/state");
    }
    return {};
}

std::string stateDirectory() {
    std::string directory = stateDirectoryFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    // An empty account home is not absolute either, so the result is then "".
    return directory.empty() ? stateDirectoryFrom(nullptr, accountHome().c_str()) : directory;
}

bool makeDirectories(const std::string& path, std::vector<std::string>* made,
                     std::string* failedAt) {
    if (path.empty()) {
        return true;
    }
    std::vector<std::string> levels;
    // Starting at 1 skips the root slash, and a slash after another adds no level: "/a//b/" gives
    // "/a" and "/a//b".
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (path[slash - 1] != '/') {
            levels.push_back(path.substr(0, slash));
        }
    }
    if (!path.ends_with('/')) {
        levels.push_back(path);
    }
    for (const std::string& level : levels) {
        if (!makeOneDirectory(level, made)) {
            if (failedAt != nullptr) {
                *failedAt = level;
            }
            return false;
        }
    }
    return true;
}

void removeMadeDirectories(const std::vector<std::string>& made) {
    // Children go before their parents, as rmdir removes only empty directories; a level that
    // cannot be removed is passed over.
    for (auto level = made.rbegin(); level != made.rend(); ++level) {
        ::rmdir(level->c_str());
    }
}

}  // namespace quil::runtime
