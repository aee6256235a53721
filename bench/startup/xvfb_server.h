#pragma once

#include <memory>
#include <string>

#include "bench/startup/launched_process.h"

namespace quil::bench {

// An Xvfb of our own on a free display number that it picks itself (-displayfd), without a
// window manager. Stopped by its pid when the object goes away.
class XvfbServer {
  public:
    XvfbServer();  // throws std::runtime_error
    const std::string& display() const { return display_; }

  private:
    std::unique_ptr<LaunchedProcess> process_;
    std::string display_;
};

}  // namespace quil::bench
