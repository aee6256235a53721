// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace quil::harness {

// A fresh directory under the system's temporary directory, removed with all it holds when the
// object goes away unless it is kept.
class TempTree {
  public:
    TempTree();  // throws std::runtime_error
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    ~TempTree();

    const std::filesystem::path& root() const { return root_; }
    // A new directory below the root with the given mode.
    std::filesystem::path makeDirectory(const std::string& name, int mode = 0755) const;
    // Leaves the directory and all it holds where it is, for a look after a failure.
    void keep() { kept_ = true; }

  private:
    std::filesystem::path root_;
    bool kept_ = false;
};

}  // namespace quil::harness
