// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tries one thing, confined exactly as the calculator confines itself or not at all, and says
// on stdout whether it was done: "done", or "refused" and the reason's number.
//
//   confined_probe confined[-at-ABI]|unconfined ACTION TARGET
//
// "confined-at-3" confines as on a kernel whose Landlock ABI goes up to version 3.
// ACTION is append, read or create (a file), run (a program), connect-tcp (a port on
// 127.0.0.1), connect-unix or listen-unix (a socket's path), signal (a process, with SIGCONT) or
// ask-alive (a process, with signal 0).

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "confinement/confinement.h"
#include "runtime/state_directory.h"

namespace {

bool openFile(const char* path, int flags) {
    const int descriptor = ::open(path, flags | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    ::close(descriptor);
    return true;
}

// The child's exit status says whether the program ran: 0 for yes, else the errno of execve.
bool runProgram(const char* path) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(path, path, static_cast<char*>(nullptr));
        ::_exit(errno);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return false;
    }
    errno = WIFEXITED(status) ? WEXITSTATUS(status) : EINTR;
    return errno == 0;
}

bool connectTcp(const char* port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::atoi(port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    ::close(socket);
    errno = error;
    return connected;
}

bool unixSocket(const char* path, bool listen) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    const auto* named = reinterpret_cast<const sockaddr*>(&address);
    const bool done = listen ? ::bind(socket, named, sizeof address) == 0
                             : ::connect(socket, named, sizeof address) == 0;
    const int error = errno;
    ::close(socket);
    errno = error;
    return done;
}

bool act(std::string_view action, const char* target) {
    if (action == "append") {
        return openFile(target, O_WRONLY | O_APPEND);
    }
    if (action == "read") {
        return openFile(target, O_RDONLY);
    }
    if (action == "create") {
        return openFile(target, O_WRONLY | O_CREAT | O_EXCL);
    }
    if (action == "run") {
        return runProgram(target);
    }
    if (action == "connect-tcp") {
        return connectTcp(target);
    }
    if (action == "connect-unix" || action == "listen-unix") {
        return unixSocket(target, action == "listen-unix");
    }
    if (action == "signal" || action == "ask-alive") {
        return ::kill(static_cast<pid_t>(std::atol(target)), action == "signal" ? SIGCONT : 0) == 0;
    }
    errno = EINVAL;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: confined_probe confined[-at-ABI]|unconfined ACTION TARGET\n", stderr);
        return 2;
    }
    const std::string_view how = argv[1];
    if (how.starts_with("confined")) {
        constexpr std::string_view kAt = "confined-at-";
        const int highestAbi = how.starts_with(kAt) ? std::atoi(how.substr(kAt.size()).data())
                                                    : quil::confinement::kAnyAbi;
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        quil::confinement::confineCalculator(
            quil::confinement::surroundingsOfThisProcess(quil::runtime::stateDirectory(),
                                                         runtime != nullptr ? runtime : ""),
            highestAbi);
    }
    if (act(argv[2], argv[3])) {
        std::puts("done");
    } else {
        std::printf("refused %d\n", errno);
    }
    return 0;
}
