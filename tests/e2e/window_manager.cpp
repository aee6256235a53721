#include "window_manager.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace quil::e2e {

namespace {

constexpr const char* kOpenboxRc = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
</openbox_config>
)";

// No bar, so no i3bar and no i3status; the pointer moves without taking the focus along. Other
// programs' windows float too, so that they can lie over the calculator, which floats.
constexpr const char* kI3Config = R"(# i3 config file (v4)
font pango:monospace 8
focus_follows_mouse no
for_window [class=".*"] floating enable
)";

std::string written(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file) << text;
    return file.string();
}

WindowManagerRecipe recipeFor(std::string_view name, const std::filesystem::path& configDir) {
    if (name == "openbox") {
        return {"openbox",
                {"openbox", "--sm-disable", "--config-file",
                 written(configDir / "openbox-rc.xml", kOpenboxRc)},
                {}};
    }
    if (name == "mutter") {
        // Settings from the schema defaults, none from a dconf service.
        return {"mutter",
                {"mutter", "--x11", "--replace", "--sm-disable"},
                {"GSETTINGS_BACKEND=memory"}};
    }
    if (name == "kwin") {
        return {"kwin", {"kwin_x11", "--replace"}, {"KDE_DEBUG=1"}};
    }
    if (name == "xfwm4") {
        return {"xfwm4", {"xfwm4", "--replace", "--compositor=off", "--sm-client-disable"}, {}};
    }
    if (name == "fluxbox") {
        return {"fluxbox", {"fluxbox"}, {}};
    }
    if (name == "icewm") {
        return {"icewm", {"icewm", "--replace"}, {}};
    }
    if (name == "i3") {
        return {"i3", {"i3", "-c", written(configDir / "i3-config", kI3Config)}, {}};
    }
    throw std::runtime_error("unknown window manager \"" + std::string(name) +
                             "\" in QUIL_E2E_WINDOW_MANAGER");
}

}  // namespace

WindowManagerRecipe chosenWindowManager(const std::filesystem::path& configDir) {
    const char* chosen = std::getenv("QUIL_E2E_WINDOW_MANAGER");
    return recipeFor(chosen != nullptr && *chosen != '\0' ? chosen : "openbox", configDir);
}

}  // namespace quil::e2e
