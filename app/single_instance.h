#pragma once

#include <QLockFile>
#include <memory>

namespace quil::app {

enum class InstanceCheck { First, AlreadyRunning };

// The per-user lock that lets one instance run. Kept for the program's life; a lock left by an
// instance that crashed or was killed is taken over, since its process is gone.
class SingleInstance {
  public:
    SingleInstance();

    InstanceCheck check() const { return check_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    InstanceCheck check_ = InstanceCheck::First;
};

}  // namespace quil::app
