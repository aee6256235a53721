// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calculator.h"
#include "engine/keys.h"

namespace quil::harness {

// Types one character into the calculator through the table of keys: a digit, ',' or '.' the
// comma, '/', '*', '-', '+' the operator keys, '=' equals, and for readable rows '<' backspace and
// 'C' clear (typed "\b" and Escape). A character that names no key presses nothing and stays.
inline engine::Focus pressKey(engine::Calculator& calculator, char key) {
    const char typed = key == '<' ? '\b' : key == 'C' ? '\x1b' : key;
    const engine::Key* pressed = engine::typedKey(typed);
    return pressed == nullptr ? engine::Focus::Stay : engine::press(calculator, *pressed);
}

}  // namespace quil::harness
