// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quil::position {

// A regular file read and written at byte positions counted from 1. A symbolic link, FIFO,
// device or directory in the file's place is neither opened nor followed, and a file with more
// than one name or of another owner is never opened for writing.
class BinaryFile {
  public:
    enum class Access {
        ReadWrite,  // creates an absent file (mode 0600); never truncates
        ReadOnly,   // never creates; also opens a file the user may not write
    };
    // error() of an open that found something other than a regular file.
    static constexpr int kNotRegular = -1;
    // error() of a read-write open that found a file with a second name (a hard link).
    static constexpr int kSecondName = -2;
    // error() of a read-write open that found another user's file.
    static constexpr int kNotTheUsers = -3;

    BinaryFile() = default;
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    ~BinaryFile();

    // Closes what was open first. False for anything but a regular file.
    bool open(const std::string& path, Access access = Access::ReadWrite);
    bool isOpen() const { return descriptor_ >= 0; }
    // Whether the last open made the file.
    bool created() const { return created_; }

    // False when fewer than four bytes lie at position, or position is below 1.
    bool get4(std::int64_t position, std::array<std::uint8_t, 4>& bytes) const;
    // Writing past the end leaves a zero-filled gap.
    bool put4(std::int64_t position, std::array<std::uint8_t, 4> bytes);
    // Reads up to bytes.size() bytes; how many there were, nothing on an error.
    std::optional<std::size_t> read(std::int64_t position, std::span<std::uint8_t> bytes) const;
    // Writes all the bytes, in one write unless the system splits it.
    bool write(std::int64_t position, std::span<const std::uint8_t> bytes);
    // Flushes the written data to the disk.
    bool sync();

    // True when nothing was open; false when closing reported an error (data may be lost).
    bool close();
    // Closes the file and removes it again when the last open made it.
    void discard();

    // The errno of the last failure, one of the k constants, or 0 when nothing failed.
    int error() const { return error_; }

  private:
    bool fail(int error);

    int descriptor_ = -1;
    bool created_ = false;
    std::string path_;
    mutable int error_ = 0;
};

}  // namespace quil::position
