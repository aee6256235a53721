#pragma once

#include <string_view>

#include "engine/calculator.h"

namespace quil::support {

// Presses the key that one character names: a digit, ',' comma, '<' backspace, 'C' clear,
// '/', '*', '-', '+' the operator keys and '=' equals.
inline engine::Focus pressKey(engine::Calculator& calculator, const char& key) {
    switch (key) {
        case ',':
            return calculator.comma();
        case '<':
            return calculator.backspace();
        case 'C':
            return calculator.clear();
        case '/':
            return calculator.operatorKey(1);
        case '*':
            return calculator.operatorKey(2);
        case '-':
            return calculator.operatorKey(3);
        case '+':
            return calculator.operatorKey(4);
        case '=':
            return calculator.equals();
        default:
            return calculator.digit(std::string_view(&key, 1));
    }
}

}  // namespace quil::support
