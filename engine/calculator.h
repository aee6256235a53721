// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "engine/calculator_state.h"
#include "runtime/translatable_text.h"

namespace quil::engine {

// Receives the calculator's messages while a key action runs; the window shows each one as a
// modal box, in the user's language, before the action goes on.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const runtime::TranslatableText& text) = 0;
};

// Whether the key action ends by handing the keyboard focus to the focus sink.
enum class Focus { ToSink, Stay };

// The key actions. Each one reads and changes the state, the display text included.
class Calculator {
  public:
    // decimalSeparator is the user's separator for shown numbers ("." or "," or longer).
    Calculator(std::string decimalSeparator, MessageSink& messages);

    const CalculatorState& state() const { return state_; }

    Focus digit(std::string_view caption);
    Focus comma();
    Focus backspace();
    Focus clear();
    Focus operatorKey(int index);  // 1 "/", 2 "*", 3 "-", 4 "+"
    Focus equals();

  private:
    enum class Outcome { Done, DivisionByZero, ArithmeticError };

    Outcome compute();
    bool hasSeparator(std::string_view display) const;
    // The compute step, under its design's name (Polish "compute", see "The design's names" in
    // docs/architecture.md): a chained operator finishes the pending operation with it.
    void policz();
    void divisionByZero();
    void setOperandA(std::string text);
    void setOperandB(std::string text);

    std::string separator_;
    MessageSink& messages_;
    CalculatorState state_;
};

}  // namespace quil::engine
