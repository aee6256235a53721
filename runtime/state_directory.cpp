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
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool makeOneDirectory(const std::string& path) {
    if (isDirectory(path) || ::mkdir(path.c_str(), 0700) == 0) {
        return true;
    }
    // Someone else may have made it meanwhile; a file in the way also gives EEXIST.
    return errno == EEXIST && isDirectory(path);
}

// The home directory that the password database gives the user, "" when it has none.
std::string accountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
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
    return directory.empty() ? stateDirectoryFrom(nullptr, accountHome().c_str()) : directory;
}

bool pathExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

bool makeDirectories(const std::string& path) {
    if (path.empty()) {
        return true;
    }
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (path[slash - 1] != '/' && !makeOneDirectory(path.substr(0, slash))) {
            return false;
        }
    }
    return path.ends_with('/') || makeOneDirectory(path);
}

}  // namespace quil::runtime
