// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/accessible_tree.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace quil::harness {

namespace {

// Debian's own Python, which has the AT-SPI modules.
constexpr const char* kPython = "/usr/bin/python3";

// Unlike plain getline, this keeps an empty last field: "a\tb\t" gives "a", "b" and "", where
// getline alone would stop after "b". An empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

std::optional<AccessibleObject> parseLine(const std::string& line) {
    const std::vector<std::string> fields = split(line, '\t');
    AccessibleObject object;
    // The count is checked first, so that fields[0] exists when the depth is read. An object
    // without text still passes, since split() keeps the empty seventh field after the last tab.
    if (fields.size() != 7 ||
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), object.depth).ec !=
            std::errc{}) {
        return std::nullopt;
    }
    object.role = fields[1];
    object.name = fields[2];
    object.description = fields[3];
    object.focused = fields[4] == "focused";
    object.actions = fields[5].empty() ? std::vector<std::string>{} : split(fields[5], ',');
    object.text = fields[6];
    return object;
}

}  // namespace

std::vector<AccessibleObject> accessibleTree(const XSession& x, const std::string& application) {
    const ToolResult probe = x.run({kPython, QUIL_ATSPI_PROBE, application, "tree"});
    std::vector<AccessibleObject> tree;
    // A failed probe and an application that is not there look the same to the caller: an empty
    // tree.
    if (!probe.succeeded()) {
        return tree;
    }
    // The newline that ends the output leaves an empty last line; it has no fields, so parseLine()
    // rejects it, as it does any line of another shape.
    for (const std::string& line : split(probe.output, '\n')) {
        if (auto object = parseLine(line)) {
            tree.push_back(*object);
        }
    }
    return tree;
}

std::optional<AccessibleObject> findObject(const std::vector<AccessibleObject>& tree,
                                           const std::string& role, const std::string& name) {
    const auto found = std::ranges::find_if(
        tree, [&](const AccessibleObject& o) { return o.role == role && o.name == name; });
    // The object is copied, so the result stays valid after the tree is gone.
    return found == tree.end() ? std::nullopt : std::optional(*found);
}

std::optional<AccessibleObject> focusedObject(const std::vector<AccessibleObject>& tree) {
    const auto found = std::ranges::find_if(tree, &AccessibleObject::focused);
    return found == tree.end() ? std::nullopt : std::optional(*found);
}

std::string heard(const std::string& role, const std::string& name, const std::string& text) {
    return role + " \"" + name + "\" [" + text + "]";
}

std::string focusAfterKey(const XSession& x, const std::string& application, const std::string& key,
                          const AccessibleObject& expected) {
    // The probe takes and gives the role, name and text separated by tabs.
    const std::string wanted = expected.role + '\t' + expected.name + '\t' + expected.text;
    // The exit status is not looked at; what counts is the first line of the output.
    const ToolResult probe = x.run({kPython, QUIL_ATSPI_PROBE, application, "key", key, wanted});
    const std::vector<std::string> fields =
        split(probe.output.substr(0, probe.output.find('\n')), '\t');
    // "push button\tOK\t" has three fields and becomes push button "OK" []. Empty output has none
    // and gives "", the answer for no focus taken.
    return fields.size() == 3 ? heard(fields[0], fields[1], fields[2]) : std::string();
}

bool pressObject(const XSession& x, const std::string& application, const std::string& name) {
    // The probe's exit status is the whole answer here; its output is dropped.
    return x.run({kPython, QUIL_ATSPI_PROBE, application, "press", name}).succeeded();
}

}  // namespace quil::harness
