// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/accessibility_bus.h"

#include <stdexcept>

#include "tests/harness/wait_until.h"

namespace quil::harness {

AccessibilityBus::AccessibilityBus(const XSession& x, const std::filesystem::path& logPath)
    : launcher_(std::make_unique<ChildProcess>(
          SpawnRequest{{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
                       x.environment(),
                       logPath.string()})) {
    // A window manager of the desktop (mutter) may have had the bus started through D-Bus
    // activation first: this launcher then finds the name taken and ends with 0, and the bus
    // that answers is that one. Any other end of the launcher is a failure.
    ToolResult call;
    const auto launcherFailed = [&] {
        return !launcher_->running() && launcher_->state() != "exit 0";
    };
    const bool up = waitUntil([&] {
        call = x.run({"gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                      "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"});
        return call.succeeded() || launcherFailed();
    });
    if (!up || !call.succeeded()) {
        throw std::runtime_error(
            "waited for at-spi-bus-launcher to answer org.a11y.Bus.GetAddress on the session "
            "bus; the last call ended with wait status " +
            std::to_string(call.waitStatus) + "; " + launcher_->report());
    }
}

}  // namespace quil::harness
