#pragma once

#include <filesystem>

namespace quil::bench {

// A fresh folder under the system's temporary directory, removed with all it holds when the
// object goes away.
class ScratchDirectory {
  public:
    ScratchDirectory();  // throws std::runtime_error
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const std::filesystem::path& path() const { return path_; }
    // A new empty folder inside, readable by its owner alone, as XDG_RUNTIME_DIR must be.
    std::filesystem::path subfolder(const char* name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace quil::bench
