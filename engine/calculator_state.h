// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace quil::engine {

// The calculator's whole memory. Each operand is kept as the text that was typed or shown and
// as the double read from that text. Flags use -1 for true and 0 for false.
struct CalculatorState {
    // wasA and wasB keep the design's names and its 16-bit flags with -1 for true ("The design's
    // names" in docs/architecture.md); only backspace sets and reads them.
    std::int16_t wasA = 0;  // backspace found the display equal to textA
    std::int16_t wasB = 0;  // backspace found the display equal to textB, not textA
    double result = 0;      // value of the last calculation
    std::string op;         // pending operator: "", "/", "*", "-" or "+"
    double valueA = 0;
    double valueB = 0;
    std::string textA;
    std::string textB;
    std::string displayText;  // what the display shows
};

}  // namespace quil::engine
