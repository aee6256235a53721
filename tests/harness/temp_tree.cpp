// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/temp_tree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace quil::harness {

// Makes a uniquely named directory and removes it with the object unless it is kept. mkdtemp
// replaces the X's inside pattern itself, so root_ is taken from it only after the call.
TempTree::TempTree() {
    std::string pattern = std::filesystem::temp_directory_path() / "quil-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed for " + pattern);
    }
    root_ = pattern;
}

TempTree::~TempTree() {
    if (kept_) {
        return;
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempTree::makeDirectory(const std::string& name, int mode) const {
    const std::filesystem::path path = root_ / name;
    // mkdir's mode is cut by the umask, so chmod sets it in full: under umask 022, a mode of 0777
    // would otherwise end as 0755.
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 ||
        ::chmod(path.c_str(), static_cast<mode_t>(mode)) != 0) {
        throw std::runtime_error("cannot make " + path.string());
    }
    return path;
}

}  // namespace quil::harness
