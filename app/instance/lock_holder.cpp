// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/lock_holder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/text_words.h"

namespace quil::app {

namespace {

// Finds the process that holds an flock by matching a file's device and inode against the text of
// /proc/locks. flockHolderOf() takes both numbers from the open descriptor and passes them with
// the text to flockHolderIn(), which stops at the first line that fits. Numbers go through
// readNumber(), which accepts a text only if all of it is a number in the given base that fits the
// type.
template <class Number>
bool readNumber(std::string_view text, Number& value, int base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "MAJOR:MINOR:INODE", the device numbers in hexadecimal.
bool namesFile(std::string_view where, dev_t device, ino_t inode) {
    // "fe:00:5678" has its colons at 2 and 5 and gives major 254, minor 0 and inode 5678. Without
    // a colon, first + 1 wraps to 0, the second search fails too and the answer is false.
    const std::size_t first = where.find(':');
    const std::size_t second = where.find(':', first + 1);
    unsigned int major = 0;
    unsigned int minor = 0;
    unsigned long number = 0;
    return second != std::string_view::npos && readNumber(where.substr(0, first), major, 16) &&
           readNumber(where.substr(first + 1, second - first - 1), minor, 16) &&
           readNumber(where.substr(second + 1), number, 10) && ::makedev(major, minor) == device &&
           number == inode;
}

}  // namespace

std::optional<pid_t> flockHolderIn(std::string_view procLocks, dev_t device, ino_t inode) {
    while (!procLocks.empty()) {
        const std::size_t end = std::min(procLocks.find('\n'), procLocks.size());
        const std::vector<std::string_view> words = runtime::wordsOf(procLocks.substr(0, end));
        procLocks.remove_prefix(std::min(end + 1, procLocks.size()));
        // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF"
        pid_t pid = 0;
        // A waiter's line has "->" as its second word, so it fails the FLOCK test.
        if (words.size() >= 6 && words[1] == "FLOCK" && readNumber(words[4], pid, 10) && pid > 0 &&
            namesFile(words[5], device, inode)) {
            return pid;
        }
    }
    return std::nullopt;
}

std::optional<pid_t> flockHolderOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return std::nullopt;
    }
    std::ifstream in("/proc/locks");
    // If /proc/locks cannot be read the text is empty, and no holder is found.
    const std::string locks{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return flockHolderIn(locks, status.st_dev, status.st_ino);
}

}  // namespace quil::app
