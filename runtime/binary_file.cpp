/*
 * Reads and writes four-byte groups in a regular file through one owned descriptor. open() takes
 * the descriptor over only after checking the file's type, and get4 and put4 then turn a position
 * counted from 1 into an offset and loop until all four bytes are moved. They use pread and
 * pwrite, so no shared file offset is involved and calls may come in any order once the file is
 * open. A descriptor of -1 means closed, and both then return false.
 */
#include "runtime/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace quil::runtime {

namespace {

using Bytes = std::array<std::uint8_t, 4>;

int openFlags(BinaryFile::Access access) {
    // Non-blocking so that a FIFO in the file's place cannot hang the open; regular files
    // ignore the flag.
    const int common = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    return access == BinaryFile::Access::ReadWrite ? common | O_RDWR | O_CREAT : common | O_RDONLY;
}

// Asks about the open descriptor, not the path, so the answer holds for the very file that will be
// used. A failed fstat counts as not regular.
bool isRegular(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// The 0-based offset of a 1-based position, or -1 when four bytes there would not fit in a file.
off_t offsetOf(std::int64_t position) {
    // Leaves room for four bytes, so adding the progress to an offset cannot overflow.
    constexpr std::int64_t last = std::numeric_limits<off_t>::max() - std::int64_t{4};
    return position >= 1 && position - 1 <= last ? static_cast<off_t>(position - 1) : -1;
}

bool readAll(int descriptor, off_t offset, Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(descriptor, bytes.data() + done, bytes.size() - done,
                                  offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before the fourth byte, so a partial value is a failure.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int descriptor, off_t offset, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

BinaryFile::~BinaryFile() {
    // The result is dropped here; a caller who must know of a failed close calls close() first.
    close();
}

bool BinaryFile::open(const std::string& path, Access access) {
    close();
    const int descriptor = ::open(path.c_str(), openFlags(access), 0600);
    if (descriptor < 0) {
        return false;
    }
    // A directory can be opened for reading, so the open alone does not rule it out.
    if (!isRegular(descriptor)) {
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    return true;
}

bool BinaryFile::get4(std::int64_t position, Bytes& bytes) const {
    const off_t offset = offsetOf(position);
    // Filled first, so a read that stops partway leaves the caller's bytes unchanged.
    Bytes read{};
    if (!isOpen() || offset < 0 || !readAll(descriptor_, offset, read)) {
        return false;
    }
    bytes = read;
    return true;
}

bool BinaryFile::put4(std::int64_t position, Bytes bytes) {
    const off_t offset = offsetOf(position);
    return isOpen() && offset >= 0 && writeAll(descriptor_, offset, bytes);
}

bool BinaryFile::close() {
    if (!isOpen()) {
        return true;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // Linux releases the descriptor even when close fails, so it is never closed twice.
    return ::close(descriptor) == 0;
}

}  // namespace quil::runtime
