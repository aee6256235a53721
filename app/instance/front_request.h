#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quil::app {

// How long a second start may spend handing its request over.
inline constexpr std::chrono::milliseconds kFrontRequestTimeout{250};

// Asks the calculator listening at the socket path to bring its window to the front, passing on
// the launcher's startup id. Never waits for a calculator that does not read beyond the timeout:
// an unreachable one (none listening, an older version, a hung one) is simply not asked. Tells
// whether the whole request went out.
bool requestFront(const std::string& socketPath, std::string_view startupId,
                  std::chrono::milliseconds timeout = kFrontRequestTimeout);

// The id the launcher gave this start for its startup feedback: DESKTOP_STARTUP_ID, or the
// Wayland activation token XDG_ACTIVATION_TOKEN when there is none; "" when neither is set.
std::string_view launcherStartupId();

}  // namespace quil::app
