// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/held_up_wait.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "runtime/text_words.h"

namespace quil::app {

namespace {

// Finds out what a blocked thread of this process is waiting for, in words a person can use. The
// path runs from the thread's syscall line in /proc to parseBlockedCall, then to
// describeBlockedCall, which picks the argument that holds a path, a descriptor or a poll array.
// Pointers are followed through /proc/self/mem, and descriptors are named by their link in
// /proc/self/fd or by the socket's peer. Where nothing can be named, the result is an empty
// string.
constexpr std::size_t kMostPolledDescriptors = 16;

// The whole word must be digits of the base; an empty word, a sign or trailing text gives nothing.
// Values are parsed unsigned, so hexadecimal 0xffffffffffffff9c fits and comes out as -100 where
// long has 64 bits.
std::optional<long> numberIn(std::string_view word, int base) {
    if (base == 16 && word.starts_with("0x")) {
        word.remove_prefix(2);
    }
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) {
        return std::nullopt;
    }
    return static_cast<long>(value);
}

// Copies bytes of this process's memory, where a bad address fails instead of crashing. Read
// through /proc/self/mem: the confined calculator may not call process_vm_readv.
bool readOwnMemory(unsigned long address, void* into, std::size_t size) {
    const int memory = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memory < 0) {
        return false;
    }
    const ssize_t got = ::pread(memory, into, size, static_cast<off_t>(address));
    ::close(memory);
    // A read that stops early at an unmapped page counts as a failure, which makes pathAt try a
    // smaller size.
    return got == static_cast<ssize_t>(size);
}

std::string pathAt(unsigned long address) {
    std::string path(PATH_MAX, '\0');
    for (std::size_t size = path.size(); size > 0; size /= 2) {
        // The string may end near the end of its page: a shorter read still finds its end.
        if (readOwnMemory(address, path.data(), size)) {
            path.resize(::strnlen(path.c_str(), size));
            return path;
        }
    }
    return {};
}

std::string linkOf(int fd) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    return error ? std::string() : target.string();
}

// The address a Unix socket's other end is bound to: a path, or "@name" for an abstract one.
std::string peerOf(int fd) {
    sockaddr_un peer{};
    socklen_t size = sizeof peer;
    // An unnamed peer, such as one end of a socketpair, has a size that covers the family field
    // only and gives no name.
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
        peer.sun_family != AF_UNIX || size <= offsetof(sockaddr_un, sun_path)) {
        return {};
    }
    const std::size_t length = size - offsetof(sockaddr_un, sun_path);
    if (peer.sun_path[0] == '\0') {
        // An abstract name has no terminator, so its end comes from the size: with a path offset
        // of 2, a size of 5 leaves length 3, the leading null byte and two characters.
        return "@" + std::string(peer.sun_path + 1, length - 1);
    }
    return std::string(peer.sun_path, ::strnlen(peer.sun_path, length));
}

std::string describeDescriptor(long fd) {
    if (fd < 0 || fd > INT_MAX) {
        return {};
    }
    const std::string link = linkOf(static_cast<int>(fd));
    if (link.starts_with("socket:")) {
        return peerOf(static_cast<int>(fd));
    }
    // Pipes and eventfds link to texts such as "pipe:[123]" that are no path, so they stay
    // unnamed.
    return link.starts_with("/") ? link : std::string();
}

std::string describePoll(unsigned long address, unsigned long count) {
    // The count comes from another thread's call, so it is capped before memory is set aside; of
    // 40 entries, the first 16 are looked at.
    std::vector<pollfd> entries(std::min<unsigned long>(count, kMostPolledDescriptors));
    if (!readOwnMemory(address, entries.data(), entries.size() * sizeof(pollfd))) {
        return {};
    }
    std::vector<std::string> named;
    for (const pollfd& entry : entries) {
        const std::string what = describeDescriptor(entry.fd);
        if (!what.empty() && std::find(named.begin(), named.end(), what) == named.end()) {
            named.push_back(what);
        }
    }
    std::string joined;
    for (const std::string& what : named) {
        joined += (joined.empty() ? "" : ", ") + what;
    }
    return joined;
}

std::string firstLineOf(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::optional<BlockedCall> parseBlockedCall(std::string_view line) {
    const std::vector<std::string_view> words = runtime::wordsOf(line);
    BlockedCall call;
    const auto number = words.empty() ? std::nullopt : numberIn(words[0], 10);
    // The number and six arguments make seven words at least; further words are ignored. "running"
    // and "-1" already fail as unsigned decimal numbers.
    if (!number || words.size() < 1 + call.arguments.size()) {
        return std::nullopt;
    }
    call.number = *number;
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const auto argument = numberIn(words[i + 1], 16);
        if (!argument) {
            return std::nullopt;
        }
        call.arguments[i] = static_cast<unsigned long>(*argument);
    }
    return call;
}

std::string describeBlockedCall(const BlockedCall& call) {
    const auto& a = call.arguments;
    switch (call.number) {
        case SYS_openat:
            return pathAt(a[1]);
#ifdef SYS_open
        case SYS_open:
            return pathAt(a[0]);
#endif
#ifdef SYS_poll
        case SYS_poll:
#endif
        case SYS_ppoll:
            return describePoll(a[0], a[1]);
        case SYS_read:
        case SYS_readv:
        case SYS_write:
        case SYS_writev:
        case SYS_connect:
        case SYS_recvfrom:
        case SYS_recvmsg:
        case SYS_sendto:
        case SYS_sendmsg:
            return describeDescriptor(static_cast<long>(a[0]));
        default:
            return {};
    }
}

std::string describeWaitOfThread(pid_t thread) {
    const auto call =
        parseBlockedCall(firstLineOf("/proc/self/task/" + std::to_string(thread) + "/syscall"));
    return call ? describeBlockedCall(*call) : std::string();
}

std::string describeWaitOfDBusThread() {
    std::error_code error;
    // The kernel keeps at most 15 characters of a thread's name, exactly the length of the one
    // compared here. A folder that cannot be opened leaves nothing to loop over.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        // Qt names the thread that carries every D-Bus connection after its QThread.
        if (firstLineOf(task.path() / "comm") != "QDBusConnection") {
            continue;
        }
        const auto thread = numberIn(task.path().filename().string(), 10);
        return thread ? describeWaitOfThread(static_cast<pid_t>(*thread)) : std::string();
    }
    return {};
}

}  // namespace quil::app
