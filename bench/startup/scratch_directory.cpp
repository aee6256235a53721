/*
 * Makes a uniquely named folder with mkdtemp, hands out subfolders of it and deletes the whole
 * tree in the destructor.
 */
#include "bench/startup/scratch_directory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace quil::bench {

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quil-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder from " + pattern);
    }
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // With an error_code, a failed removal is dropped instead of thrown from a destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDirectory::subfolder(const char* name) const {
    const std::filesystem::path folder = path_ / name;
    std::filesystem::create_directory(folder);
    // The umask can narrow the mode at creation, so it is set afterwards.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return folder;
}

}  // namespace quil::bench
