#pragma once

#include <memory>
#include <string>

#include "bench/startup/launched_process.h"

namespace quil::bench {

// A session bus of our own (dbus-daemon --session, with the system's session configuration, so
// services such as the accessibility bus are started on demand as in a desktop session).
// Stopped by its pid when the object goes away.
class SessionBus {
  public:
    SessionBus();  // throws std::runtime_error
    const std::string& address() const { return address_; }

  private:
    std::unique_ptr<LaunchedProcess> process_;
    std::string address_;
};

}  // namespace quil::bench
