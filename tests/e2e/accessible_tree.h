#pragma once

#include <optional>
#include <string>
#include <vector>

#include "x_session.h"

namespace quil::e2e {

// One object of an application's accessible tree, as AT-SPI shows it to a screen reader.
struct AccessibleObject {
    int depth = 0;  // 0: the application
    std::string role;
    std::string name;
    std::string description;
    bool focused = false;
    std::vector<std::string> actions;
};

// The tree of the application of that name, in depth-first order; empty when it is not there.
std::vector<AccessibleObject> accessibleTree(const XSession& x, const std::string& application);

// The first object with that role and name.
std::optional<AccessibleObject> findObject(const std::vector<AccessibleObject>& tree,
                                           const std::string& role, const std::string& name);
std::optional<AccessibleObject> focusedObject(const std::vector<AccessibleObject>& tree);

// Runs the first action (a button's press) of the first object of that name; tells whether
// there was one.
bool pressObject(const XSession& x, const std::string& application, const std::string& name);

}  // namespace quil::e2e
