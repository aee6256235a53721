// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "position/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace quil::position {

namespace {

// Non-blocking so that a FIFO in the file's place cannot hang the open; regular files ignore
// the flag.
constexpr int kCommonFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;

// 0 for a regular file that may be written, else the error() that says why not. Writing
// through a second name would change another file, and another user's file is theirs.
int unwritableBecause(const struct stat& status) {
    if (status.st_nlink > 1) {
        return BinaryFile::kSecondName;
    }
    return status.st_uid == ::geteuid() ? 0 : BinaryFile::kNotTheUsers;
}

// The 0-based offset of a 1-based position, or -1 when the bytes there would not fit in a file.
off_t offsetOf(std::int64_t position, std::size_t size) {
    const std::int64_t last = std::numeric_limits<off_t>::max() - static_cast<std::int64_t>(size);
    return position >= 1 && position - 1 <= last ? static_cast<off_t>(position - 1) : -1;
}

// Reads until the span is full or the file ends; the count, or -1 with errno set.
ssize_t readFully(int descriptor, off_t offset, std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(descriptor, bytes.data() + done, bytes.size() - done,
                                  offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool writeFully(int descriptor, off_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            errno = n == 0 ? EIO : errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens an existing file, or makes a new one where there is none; a file made meanwhile by
// someone else is opened instead.
int openForWriting(const std::string& path, bool& created) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int existing = ::open(path.c_str(), kCommonFlags | O_RDWR);
        if (existing >= 0 || errno != ENOENT) {
            created = false;
            return existing;
        }
        const int made = ::open(path.c_str(), kCommonFlags | O_RDWR | O_CREAT | O_EXCL, 0600);
        if (made >= 0) {
            // The mode whatever the umask: one that takes the owner's bits would leave a file
            // that no later start could read or write.
            ::fchmod(made, 0600);
        }
        if (made >= 0 || errno != EEXIST) {
            created = made >= 0;
            return made;
        }
    }
    return -1;
}

}  // namespace

BinaryFile::~BinaryFile() {
    close();
}

bool BinaryFile::fail(int error) {
    error_ = error;
    return false;
}

bool BinaryFile::open(const std::string& path, Access access) {
    close();
    error_ = 0;
    created_ = false;
    const int descriptor = access == Access::ReadWrite
                               ? openForWriting(path, created_)
                               : ::open(path.c_str(), kCommonFlags | O_RDONLY);
    if (descriptor < 0) {
        return fail(errno);  // ELOOP for a symbolic link
    }
    struct stat status {};
    int refusal = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? 0 : kNotRegular;
    if (refusal == 0 && access == Access::ReadWrite) {
        refusal = unwritableBecause(status);
    }
    if (refusal != 0) {
        ::close(descriptor);
        return fail(refusal);
    }
    descriptor_ = descriptor;
    path_ = path;
    return true;
}

std::optional<std::size_t> BinaryFile::read(std::int64_t position,
                                            std::span<std::uint8_t> bytes) const {
    const off_t offset = offsetOf(position, bytes.size());
    if (!isOpen() || offset < 0) {
        error_ = EINVAL;
        return std::nullopt;
    }
    const ssize_t count = readFully(descriptor_, offset, bytes);
    if (count < 0) {
        error_ = errno;
        return std::nullopt;
    }
    return static_cast<std::size_t>(count);
}

bool BinaryFile::write(std::int64_t position, std::span<const std::uint8_t> bytes) {
    const off_t offset = offsetOf(position, bytes.size());
    if (!isOpen() || offset < 0) {
        return fail(EINVAL);
    }
    return writeFully(descriptor_, offset, bytes) || fail(errno);
}

bool BinaryFile::get4(std::int64_t position, std::array<std::uint8_t, 4>& bytes) const {
    std::array<std::uint8_t, 4> read{};
    const auto count = this->read(position, read);
    if (count != read.size()) {
        return false;
    }
    bytes = read;
    return true;
}

bool BinaryFile::put4(std::int64_t position, std::array<std::uint8_t, 4> bytes) {
    return write(position, bytes);
}

bool BinaryFile::sync() {
    return (isOpen() && ::fdatasync(descriptor_) == 0) || fail(isOpen() ? errno : EINVAL);
}

bool BinaryFile::close() {
    if (!isOpen()) {
        return true;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // Linux releases the descriptor even when close fails, so it is never closed twice.
    return ::close(descriptor) == 0 || fail(errno);
}

void BinaryFile::discard() {
    const bool remove = isOpen() && created_;
    close();
    if (remove) {
        ::unlink(path_.c_str());
    }
    created_ = false;
}
}  // namespace quil::position
