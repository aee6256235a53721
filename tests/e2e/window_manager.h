#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quil::e2e {

// How the tests start one window manager on their display.
struct WindowManagerRecipe {
    std::string name;
    std::vector<std::string> argv;
    std::vector<std::string> environment;  // added to the X clients' environment
};

// The window manager that QUIL_E2E_WINDOW_MANAGER names (openbox when it is unset or empty):
// openbox, mutter, kwin, xfwm4, fluxbox, icewm or i3. Writes the configuration it needs to
// configDir; throws std::runtime_error for any other name.
WindowManagerRecipe chosenWindowManager(const std::filesystem::path& configDir);

}  // namespace quil::e2e
