#include "bench/startup/ready_line.h"

#include <poll.h>
#include <unistd.h>

extern char** environ;

namespace quil::bench {

std::string readReadyLine(int fd, int timeoutMs) {
    std::string line;
    pollfd watched{fd, POLLIN, 0};
    while (poll(&watched, 1, timeoutMs) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            return {};
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return {};
}

std::vector<std::string> inheritedEnvironment() {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        result.emplace_back(*entry);
    }
    return result;
}

}  // namespace quil::bench
