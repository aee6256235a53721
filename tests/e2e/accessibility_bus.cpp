/*
 * Starts the AT-SPI bus launcher in an X session's environment and holds the constructor until
 * org.a11y.Bus answers a call on the session bus, so a test that has the object can use the bus at
 * once.
 */
#include "accessibility_bus.h"

#include <stdexcept>

#include "wait_until.h"

namespace quil::e2e {

AccessibilityBus::AccessibilityBus(const XSession& x, const std::filesystem::path& logPath)
    : launcher_(std::make_unique<ChildProcess>(
          SpawnRequest{{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
                       x.environment(),
                       logPath.string()})) {
    const bool up = waitUntil([&] {
        return x
            .run({"gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                  "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"})
            .succeeded();
    });
    // The launcher is already a constructed member here, so the throw destroys it.
    if (!up) {
        throw std::runtime_error("at-spi-bus-launcher did not come up");
    }
}

}  // namespace quil::e2e
