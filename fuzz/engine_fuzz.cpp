// Presses arbitrary key sequences and checks after every key what must always hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/number_texts.h"

namespace {

using quil::engine::Calculator;
using quil::engine::CalculatorState;
using quil::engine::Focus;

class SilentSink : public quil::engine::MessageSink {
  public:
    void showMessage(const quil::runtime::TranslatableText&) override {}
};

void require(bool condition) {
    // abort() works in builds with NDEBUG too, where an assert would vanish.
    if (!condition) {
        std::abort();
    }
}

bool sameValue(double a, double b) {
    // Two NaNs match whatever their bits; other values must agree bit for bit, so 0.0 and -0.0
    // differ.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

bool paired(double value, const std::string& text) {
    return sameValue(value, quil::engine::textToNumber(text));
}

constexpr std::string_view kSeparators[] = {".", ",", "\u066B"};
constexpr std::string_view kDigits = "0123456789";

void pressAndCheck(Calculator& calculator, std::uint8_t key, std::string_view separator) {
    // A copy, because state() returns a reference to what the key is about to change.
    const CalculatorState before = calculator.state();
    Focus focus = Focus::ToSink;
    // The low four bits choose the key, and for 14 and 15 the high bits choose the operator: 0x2E
    // is kind 14 with index 1 + 2 % 4 = 3, the "-".
    const unsigned kind = key % 16;
    if (kind < 10) {
        focus = calculator.digit(kDigits.substr(kind, 1));
    } else if (kind == 10) {
        focus = calculator.comma();
    } else if (kind == 11) {
        focus = calculator.backspace();
    } else if (kind == 12) {
        focus = calculator.clear();
    } else if (kind == 13) {
        focus = calculator.equals();
    } else {
        focus = calculator.operatorKey(1 + (key >> 4) % 4);
    }
    const CalculatorState& s = calculator.state();

    require(s.op.empty() || s.op == "/" || s.op == "*" || s.op == "-" || s.op == "+");
    require(s.wasA == 0 || s.wasA == -1);
    require(s.wasB == 0 || s.wasB == -1);
    // B's text and value must agree after every key. A's are compared only when its text changed,
    // since a leading sign and equals set them by other rules.
    require(paired(s.valueB, s.textB));

    const bool signStart = kind >= 14 && before.displayText.empty();
    const bool completedEquals = kind == 13 && focus == Focus::ToSink;
    if (signStart) {
        require(s.textA == "-" && s.displayText == "-" && sameValue(s.valueA, before.valueA));
        require(focus == Focus::Stay);
    } else if (completedEquals) {
        // textA is a formatted copy of the result and may carry fewer digits, so valueA is
        // compared with result itself.
        require(sameValue(s.valueA, s.result));
        require(s.textA == quil::engine::operandText(s.result, separator));
        require(s.op.empty() && s.textB.empty());
    } else if (s.textA != before.textA) {
        require(paired(s.valueA, s.textA));
    }
    // clear() does nothing on an empty display, hence the condition; otherwise it must leave
    // result alone.
    if (kind == 12 && !before.displayText.empty()) {
        require(s.displayText.empty() && s.op.empty() && sameValue(s.result, before.result));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view separator = kSeparators[data[0] % 3];
    // Declared before the calculator, which keeps a reference to it.
    SilentSink sink;
    Calculator calculator(std::string(separator), sink);
    for (std::size_t i = 1; i < size; ++i) {
        pressAndCheck(calculator, data[i], separator);
    }
    return 0;
}
