#include "window/controls/form_layout.h"

#include <array>

namespace quil::window {

namespace {

constexpr QRgb kDigitBack = 0x80FF80;
constexpr QRgb kGreyBack = 0xD5D5D5;
constexpr QRgb kEqualsBack = 0xFFC080;

constexpr double kKeyWidth = 540;
constexpr double kKeyHeight = 435;
constexpr std::array<double, 6> kColumns{210, 840, 1470, 2100, 2730, 3360};
constexpr std::array<double, 3> kRows{945, 1470, 1995};

constexpr TwipsRect cell(int row, int column) {
    return {kColumns[static_cast<std::size_t>(column)], kRows[static_cast<std::size_t>(row)],
            kKeyWidth, kKeyHeight};
}

constexpr KeyLayout digitKey(const char* name, const char* caption, int row, int column) {
    return {name, cell(row, column), kDigitBack, 12, caption, {}, caption, KeyAction::Digit, 0};
}

constexpr std::array<KeyLayout, 18> kKeys{{
    digitKey("Command1_1", "1", 1, 0),
    digitKey("Command1_0", "0", 2, 4),
    digitKey("Command1_2", "2", 1, 1),
    digitKey("Command1_3", "3", 1, 2),
    digitKey("Command1_4", "4", 1, 3),
    digitKey("Command1_5", "5", 1, 4),
    digitKey("Command1_6", "6", 2, 0),
    digitKey("Command1_7", "7", 2, 1),
    digitKey("Command1_8", "8", 2, 2),
    digitKey("Command1_9", "9", 2, 3),
    {"Command2", cell(0, 0), kGreyBack, 13.5, "", KeyGlyph::LeftArrow,
     QT_TRANSLATE_NOOP("Keys", "Backspace"), KeyAction::Backspace, 0},
    {"Command3_1", cell(0, 1), kGreyBack, 12, "/", std::nullopt,
     QT_TRANSLATE_NOOP("Keys", "Divide"), KeyAction::Operator, 1},
    {"Command3_2", cell(0, 2), kGreyBack, 17.25, "", KeyGlyph::Asterisk,
     QT_TRANSLATE_NOOP("Keys", "Multiply"), KeyAction::Operator, 2},
    {"Command3_3", cell(0, 3), kGreyBack, 17.25, "", KeyGlyph::Minus,
     QT_TRANSLATE_NOOP("Keys", "Subtract"), KeyAction::Operator, 3},
    {"Command3_4", cell(0, 4), kGreyBack, 17.25, "", KeyGlyph::Plus,
     QT_TRANSLATE_NOOP("Keys", "Add"), KeyAction::Operator, 4},
    {"Command7", cell(0, 5), kGreyBack, 9.75, "C", std::nullopt, QT_TRANSLATE_NOOP("Keys", "Clear"),
     KeyAction::Clear, 0},
    {"Command8", cell(1, 5), kGreyBack, 13.5, "", KeyGlyph::Comma,
     QT_TRANSLATE_NOOP("Keys", "Decimal comma"), KeyAction::Comma, 0},
    {"Command9", cell(2, 5), kEqualsBack, 17.25, "=", std::nullopt,
     QT_TRANSLATE_NOOP("Keys", "Equals"), KeyAction::Equals, 0},
}};

}  // namespace

std::span<const KeyLayout> keyLayouts() {
    return kKeys;
}

}  // namespace quil::window
