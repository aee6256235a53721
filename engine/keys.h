// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

#include "engine/calculator.h"

namespace quil::engine {

// The eighteen keys of the keypad.
enum class KeyId {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Comma,
    Backspace,
    Clear,
    Divide,
    Multiply,
    Subtract,
    Add,
    Equals,
};

enum class KeyAction { Digit, Comma, Backspace, Clear, Operator, Equals };

// What one key does, and the characters that, typed, run it. Backspace is typed as "\b", Escape
// and Delete as "\x1b" and "\x7f", Return and Enter as "\r", as the terminals spell those keys.
struct Key {
    KeyId id;
    KeyAction action;
    std::string_view digit{};  // what a digit key appends
    int operatorIndex = 0;     // an operator key's: 1 "/", 2 "*", 3 "-", 4 "+"
    std::string_view typed;
};

// Every key, in the order of KeyId.
std::span<const Key> keys();
const Key& key(KeyId id);
// The key a typed character runs; nullptr when it runs none.
const Key* typedKey(char typed);

// Runs the key's one action.
Focus press(Calculator& calculator, const Key& key);

}  // namespace quil::engine
