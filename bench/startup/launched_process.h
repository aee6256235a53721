#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace quil::bench {

struct LaunchRequest {
    std::vector<std::string> argv;         // argv[0] is looked up in PATH when it has no slash
    std::vector<std::string> environment;  // the whole environment, "NAME=value"
    int inheritedFd = -1;                  // a descriptor the process keeps under its number
};

// A started process, ended by its pid and reaped at the latest when the object goes away.
class LaunchedProcess {
  public:
    explicit LaunchedProcess(const LaunchRequest& request);  // throws std::runtime_error
    LaunchedProcess(const LaunchedProcess&) = delete;
    LaunchedProcess& operator=(const LaunchedProcess&) = delete;
    ~LaunchedProcess();

    pid_t pid() const { return pid_; }
    // Taken in the child right before execve, so fork and the parent's scheduling are not
    // counted.
    std::chrono::steady_clock::time_point execTime() const { return execTime_; }
    bool running();
    // SIGTERM, and SIGKILL when it is still running after the grace time.
    void stop(std::chrono::milliseconds grace = std::chrono::seconds(3));

  private:
    bool reap();

    pid_t pid_ = -1;
    bool reaped_ = false;
    std::chrono::steady_clock::time_point execTime_;
};

}  // namespace quil::bench
