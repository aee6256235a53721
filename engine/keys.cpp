// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/keys.h"

#include <algorithm>
#include <array>

namespace quil::engine {

namespace {

// The character that types a digit key is also the text it appends, so one argument fills both
// fields.
constexpr Key digitKey(KeyId id, std::string_view digit) {
    return {.id = id, .action = KeyAction::Digit, .digit = digit, .typed = digit};
}

// The index counts from 1 and selects the operator in Calculator::operatorKey; the typed character
// only finds the key.
constexpr Key operatorKey(KeyId id, int index, std::string_view typed) {
    return {.id = id, .action = KeyAction::Operator, .operatorIndex = index, .typed = typed};
}

// "," and "." both run the comma key, whatever the user's separator.
constexpr std::array<Key, 18> kKeys{{
    digitKey(KeyId::Digit0, "0"),
    digitKey(KeyId::Digit1, "1"),
    digitKey(KeyId::Digit2, "2"),
    digitKey(KeyId::Digit3, "3"),
    digitKey(KeyId::Digit4, "4"),
    digitKey(KeyId::Digit5, "5"),
    digitKey(KeyId::Digit6, "6"),
    digitKey(KeyId::Digit7, "7"),
    digitKey(KeyId::Digit8, "8"),
    digitKey(KeyId::Digit9, "9"),
    {.id = KeyId::Comma, .action = KeyAction::Comma, .typed = ",."},
    {.id = KeyId::Backspace, .action = KeyAction::Backspace, .typed = "\b"},
    {.id = KeyId::Clear, .action = KeyAction::Clear, .typed = "\x1b\x7f"},
    operatorKey(KeyId::Divide, 1, "/"),
    operatorKey(KeyId::Multiply, 2, "*"),
    operatorKey(KeyId::Subtract, 3, "-"),
    operatorKey(KeyId::Add, 4, "+"),
    {.id = KeyId::Equals, .action = KeyAction::Equals, .typed = "=\r"},
}};

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const Key> keys() {
    return kKeys;
}

// The enum value is the table index, so kKeys must list its entries in exactly the order of KeyId:
// Divide is 13 and its entry follows the ten digits, Comma, Backspace and Clear. A key inserted in
// only one of the two places would shift the ones after it.
const Key& key(KeyId id) {
    return kKeys[static_cast<std::size_t>(id)];
}

// Searches the characters of each key in turn. No character is listed under two keys, so the
// table's order does not affect the answer. The pointer refers into the table and must not be
// freed.
const Key* typedKey(char typed) {
    const auto* const found = std::ranges::find_if(
        kKeys, [typed](const Key& k) { return k.typed.find(typed) != std::string_view::npos; });
    return found == kKeys.end() ? nullptr : &*found;
}

Focus press(Calculator& calculator, const Key& key) {
    switch (key.action) {
        case KeyAction::Digit:
            return calculator.digit(key.digit);
        case KeyAction::Comma:
            return calculator.comma();
        case KeyAction::Backspace:
            return calculator.backspace();
        case KeyAction::Clear:
            return calculator.clear();
        case KeyAction::Operator:
            return calculator.operatorKey(key.operatorIndex);
        case KeyAction::Equals:
            return calculator.equals();
    }
    // Reached only by a value outside the enum, since each action returns from its own case.
    return Focus::Stay;
}

}  // namespace quil::engine
