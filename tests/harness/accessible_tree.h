// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/harness/x_session.h"

namespace quil::harness {

// One object of an application's accessible tree, as AT-SPI shows it to a screen reader.
struct AccessibleObject {
    int depth = 0;  // 0: the application
    std::string role;
    std::string name;
    std::string description;
    bool focused = false;
    std::vector<std::string> actions;
    std::string text;  // of an object with a text interface, such as a text box
};

// The tree of the application of that name, in depth-first order; empty when it is not there.
std::vector<AccessibleObject> accessibleTree(const XSession& x, const std::string& application);

// The first object with that role and name.
std::optional<AccessibleObject> findObject(const std::vector<AccessibleObject>& tree,
                                           const std::string& role, const std::string& name);
std::optional<AccessibleObject> focusedObject(const std::vector<AccessibleObject>& tree);

// How a screen reader hears of a focused object: role "name" [text].
std::string heard(const std::string& role, const std::string& name, const std::string& text = "");

// Presses the key (an xdotool key name) and waits until an object of the application with the
// role, name and text of `expected` takes the focus; tells, in the form of heard(), what took it
// last ("" for nothing). This sees objects that are no part of the tree, such as the items of a
// popup menu.
std::string focusAfterKey(const XSession& x, const std::string& application, const std::string& key,
                          const AccessibleObject& expected);

// Runs the first action (a button's press) of the first object of that name; tells whether
// there was one.
bool pressObject(const XSession& x, const std::string& application, const std::string& name);

}  // namespace quil::harness
