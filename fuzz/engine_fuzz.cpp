// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Types arbitrary characters, each through the table of keys, and checks after every one what must
// always hold; a character that names no key changes nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/keys.h"
#include "engine/number_texts.h"

namespace {

using quil::engine::Calculator;
using quil::engine::CalculatorState;
using quil::engine::Focus;
using quil::engine::KeyAction;

// Drops each message, so an action that reports an error carries on at once.
class SilentSink : public quil::engine::MessageSink {
  public:
    void showMessage(const quil::runtime::TranslatableText&) override {}
};

// Aborts so that the fuzzer records the input as a crash; unlike assert, it also works in builds
// with NDEBUG.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Compares the bytes, which tells 0 from negative zero; any two NaNs count as equal.
bool sameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The rule that ties an operand's two forms: the double is what its text reads as.
bool paired(double value, const std::string& text, std::string_view separator) {
    return sameValue(value, quil::engine::textToNumber(text, separator));
}

// A point, a comma, and a separator that takes two bytes in UTF-8.
constexpr std::string_view kSeparators[] = {".", ",", "\u066B"};

bool sameState(const CalculatorState& a, const CalculatorState& b) {
    return a.wasA == b.wasA && a.wasB == b.wasB && sameValue(a.result, b.result) && a.op == b.op &&
           sameValue(a.valueA, b.valueA) && sameValue(a.valueB, b.valueB) && a.textA == b.textA &&
           a.textB == b.textB && a.displayText == b.displayText;
}

void typeAndCheck(Calculator& calculator, char typed, std::string_view separator) {
    // A copy, because state() returns a reference to the live state that press() changes.
    const CalculatorState before = calculator.state();
    const quil::engine::Key* key = quil::engine::typedKey(typed);
    if (key == nullptr) {
        require(sameState(calculator.state(), before));
        return;
    }
    const Focus focus = quil::engine::press(calculator, *key);
    const CalculatorState& s = calculator.state();

    require(s.op.empty() || s.op == "/" || s.op == "*" || s.op == "-" || s.op == "+");
    require(s.wasA == 0 || s.wasA == -1);
    require(s.wasB == 0 || s.wasB == -1);
    // Holds after every key. An empty text reads as 0, so whoever clears textB must also zero
    // valueB.
    require(paired(s.valueB, s.textB, separator));

    const bool signStart = key->action == KeyAction::Operator && before.displayText.empty();
    // A failed calculation leaves the focus where it is, so the focus tells whether equals got
    // through.
    const bool completedEquals = key->action == KeyAction::Equals && focus == Focus::ToSink;
    if (signStart) {
        require(s.textA == "-" && s.displayText == "-" && sameValue(s.valueA, before.valueA));
        require(focus == Focus::Stay);
    } else if (completedEquals) {
        // valueA is compared with the result, not with its text, as the text may hold fewer
        // digits.
        require(sameValue(s.valueA, s.result));
        require(s.textA == quil::engine::operandText(s.result, separator));
        require(s.op.empty() && s.textB.empty());
    } else if (s.textA != before.textA) {
        // Checked only when the text changed: after a lone sign or a finished equals, textA and
        // valueA need not match, and a later key may leave both alone.
        require(paired(s.valueA, s.textA, separator));
    }
    // Clear on an empty display does nothing, so only a filled one is checked; the last result
    // must survive.
    if (key->action == KeyAction::Clear && !before.displayText.empty()) {
        require(s.displayText.empty() && s.op.empty() && sameValue(s.result, before.result));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the separator and the rest are typed: a first byte of 4 selects the
    // comma.
    const std::string_view separator = kSeparators[data[0] % 3];
    SilentSink sink;
    Calculator calculator(std::string(separator), sink);
    for (std::size_t i = 1; i < size; ++i) {
        typeAndCheck(calculator, static_cast<char>(data[i]), separator);
    }
    return 0;
}
