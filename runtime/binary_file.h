#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quil::runtime {

// A regular file read and written four bytes at a time, at byte positions counted from 1.
class BinaryFile {
  public:
    enum class Access {
        ReadWrite,  // creates an absent file (mode 0600); never truncates
        ReadOnly,   // never creates; also opens a file the user may not write
    };

    BinaryFile() = default;
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    ~BinaryFile();

    // Closes what was open first. False for anything but a regular file, a directory included.
    bool open(const std::string& path, Access access = Access::ReadWrite);
    bool isOpen() const { return descriptor_ >= 0; }

    // False when fewer than four bytes lie at position, or position is below 1.
    bool get4(std::int64_t position, std::array<std::uint8_t, 4>& bytes) const;
    // Writing past the end leaves a zero-filled gap.
    bool put4(std::int64_t position, std::array<std::uint8_t, 4> bytes);

    // True when nothing was open; false when closing reported an error (data may be lost).
    bool close();

  private:
    int descriptor_ = -1;
};

}  // namespace quil::runtime
