// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/number_format.h"
#include "engine/number_texts.h"
#include "engine/text_edit.h"

namespace quil::engine {

namespace {

// The same in every language: written without translatable(), it never reaches the catalogue.
constexpr runtime::TranslatableText kDivisionByZeroMessage{"Messages", "Dzielenie przez zero."};
// The order is tied to the operator key's index, which counts from 1: operatorKey(3) takes entry
// 2, "-". compute() compares against these same strings.
constexpr std::array<std::string_view, 4> kOperators = {"/", "*", "-", "+"};

}  // namespace

// The sink is kept by reference, so it has to outlive the calculator.
Calculator::Calculator(std::string decimalSeparator, MessageSink& messages)
    : separator_(std::move(decimalSeparator)), messages_(messages) {}

Focus Calculator::digit(std::string_view caption) {
    CalculatorState& s = state_;
    // A new number starts on a blank display: the first digit after an operator (12 + then 3 shows
    // 3), or a digit when nothing is stored. After equals textA holds the result, so a digit is
    // appended to it instead.
    if ((s.textB.empty() && !s.op.empty()) || (s.textA.empty() && s.op.empty())) {
        s.displayText.clear();
    }
    s.displayText += caption;
    if (s.op.empty()) {
        setOperandA(s.displayText);
    } else {
        setOperandB(s.displayText);
    }
    return Focus::ToSink;
}

Focus Calculator::comma() {
    std::string& display = state_.displayText;
    // Only the display changes; the operand catches up when the next digit or operator key stores
    // the display text. An empty display takes no comma.
    if (!hasSeparator(display) && !display.empty()) {
        display += ',';
    }
    return Focus::ToSink;
}

// A shown result's point still takes a comma after it, as it always has; any other separator of
// the user's is a separator of the number like the comma.
bool Calculator::hasSeparator(std::string_view display) const {
    // The empty check matters because find("") matches at position 0 and would make every display
    // look as if it had a separator.
    const bool ownSeparator = separator_ != "." && !separator_.empty() &&
                              display.find(separator_) != std::string_view::npos;
    return ownSeparator || display.find(',') != std::string_view::npos;
}

Focus Calculator::backspace() {
    CalculatorState& s = state_;
    s.wasA = 0;
    s.wasB = 0;
    if (s.displayText.empty()) {
        return Focus::ToSink;
    }
    // The match has to be made before the display is shortened. A display of "12," equals neither
    // operand when textA is "12", so only the display loses its comma.
    if (s.displayText == s.textA) {
        s.wasA = -1;
    } else if (s.displayText == s.textB) {
        s.wasB = -1;
    }
    s.displayText = withoutLastCharacter(s.displayText);
    // A comma left at the end goes too: "1,5" becomes "1", not "1,".
    if (s.displayText.ends_with(',')) {
        s.displayText.pop_back();
    }
    if (s.wasA == -1) {
        setOperandA(s.displayText);
    } else if (s.wasB == -1) {
        setOperandB(s.displayText);
    }
    return Focus::ToSink;
}

Focus Calculator::clear() {
    CalculatorState& s = state_;
    // On an empty display nothing is reset. The last result survives a clear in either case.
    if (!s.displayText.empty()) {
        s.displayText.clear();
        s.textA.clear();
        s.textB.clear();
        s.op.clear();
        s.valueA = 0;
        s.valueB = 0;
    }
    return Focus::ToSink;
}

Focus Calculator::operatorKey(int index) {
    CalculatorState& s = state_;
    if (s.displayText.empty()) {
        // Starts a negative first number; the digits that follow are appended to the sign.
        s.displayText.assign(1, '-');
        // valueA stays as it was until a digit stores the text. With no operator pending, a textA
        // that is not empty keeps digit() from clearing the sign, so 5 gives "-5".
        s.textA.assign(1, '-');
        return Focus::Stay;
    }
    // Finishes the pending operation first: 2 + 3 * shows 5, which then becomes operand A of "*".
    // With no second operand typed, the new operator just replaces the old one.
    if (!s.textB.empty() && !s.textA.empty() && !s.op.empty()) {
        policz();
    }
    setOperandA(s.displayText);
    if (index >= 1 && index <= static_cast<int>(kOperators.size())) {
        s.op = kOperators[static_cast<std::size_t>(index - 1)];
    }
    return Focus::ToSink;
}

Focus Calculator::equals() {
    CalculatorState& s = state_;
    if (!s.op.empty()) {
        // The display is operand B even if no digit followed the operator, so 5 + = gives 10.
        setOperandB(s.displayText);
        if (compute() != Outcome::Done) {
            return Focus::Stay;
        }
        // Rounded before it is shown and stored, so 1 / 3 goes on as 0.33333333. policz() skips
        // this step and shows up to 15 significant digits.
        s.result = roundForDisplay(s.result, separator_);
        s.displayText = numberToText(s.result, separator_);
    }
    s.op.clear();
    // Taken straight from the result, not read back from textA: the text has at most 15
    // significant digits, and a result with eight decimals can need more.
    s.valueA = s.result;
    s.textA = operandText(s.result, separator_);
    s.valueB = 0;
    s.textB.clear();
    return Focus::ToSink;
}

Calculator::Outcome Calculator::compute() {
    CalculatorState& s = state_;
    if (s.op == "/") {
        // Tested before dividing, so the last result is kept; negative zero compares equal to 0 as
        // well.
        if (s.valueB == 0) {
            divisionByZero();
            return Outcome::DivisionByZero;
        }
        s.result = s.valueA / s.valueB;
    } else if (s.op == "*") {
        s.result = s.valueA * s.valueB;
    } else if (s.op == "-") {
        s.result = s.valueA - s.valueB;
    } else {
        s.result = s.valueA + s.valueB;
    }
    // Overflow, an invalid operation and infinite operands all leave a result that is not finite.
    if (!std::isfinite(s.result)) {
        messages_.showMessage(arithmeticErrorDescription(s.result));
        return Outcome::ArithmeticError;
    }
    return Outcome::Done;
}

void Calculator::policz() {
    if (compute() != Outcome::Done) {
        return;
    }
    state_.displayText = numberToText(state_.result, separator_);
    state_.valueB = 0;
    state_.textB.clear();
}

// The message is shown while the state is still whole; the operands, operator and display are
// cleared only after it returns.
void Calculator::divisionByZero() {
    messages_.showMessage(kDivisionByZeroMessage);
    CalculatorState& s = state_;
    s.op.clear();
    s.valueA = 0;
    s.textA.clear();
    s.valueB = 0;
    s.textB.clear();
    s.displayText.clear();
}

// The text is converted before it is moved from; the other order would read a moved-from string.
void Calculator::setOperandA(std::string text) {
    state_.valueA = textToNumber(text, separator_);
    state_.textA = std::move(text);
}

void Calculator::setOperandB(std::string text) {
    state_.valueB = textToNumber(text, separator_);
    state_.textB = std::move(text);
}

}  // namespace quil::engine
