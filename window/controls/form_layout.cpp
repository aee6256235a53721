/*
 * Describes the keypad as a table built at compile time and lends it out as a read-only span. The
 * table has static storage, so the span and references into it stay valid for the whole run.
 * Places are computed from a row and column in a grid of three by six, while looks and actions are
 * written into each entry. Digits share one helper because they differ only in name, caption and
 * place.
 */
#include "window/controls/form_layout.h"

#include <array>

namespace quil::window {

namespace {

constexpr QRgb kDigitBack = 0x80FF80;
constexpr QRgb kGreyBack = 0xD5D5D5;
constexpr QRgb kEqualsBack = 0xFFC080;
constexpr QRgb kCaptionColour = 0x000000;

// Twips, as are the grid's corners below. Columns are 630 apart for keys 540 wide and rows 525
// apart for keys 435 high, so the gap is 90 both ways. The last column ends at 3360 + 540 = 3900,
// in line with the display's right edge at 210 + 3690; a change to one has to follow in the other.
constexpr double kKeyWidth = 540;
constexpr double kKeyHeight = 435;
constexpr std::array<double, 6> kColumns{210, 840, 1470, 2100, 2730, 3360};
constexpr std::array<double, 3> kRows{945, 1470, 1995};

// Row and column count from 0, and the column gives x, the row y: cell(2, 4) is {2730, 1995, 540,
// 435}. Because kKeys is evaluated at compile time, an index outside the grid there stops the
// build instead of reading past the array.
constexpr TwipsRect cell(int row, int column) {
    return {kColumns[static_cast<std::size_t>(column)], kRows[static_cast<std::size_t>(row)],
            kKeyWidth, kKeyHeight};
}

// The caption doubles as the accessible name, so a digit is not marked for translation. The
// pointers are stored as they are, which is fine for string literals but not for text that goes
// away. The glyph and operator index keep their defaults, none and 0.
constexpr KeyLayout digitKey(const char* name, const char* caption, int row, int column) {
    return {.name = name,
            .place = cell(row, column),
            .back = kDigitBack,
            .captionColour = kCaptionColour,
            .points = 12,
            .caption = caption,
            .accessibleName = caption,
            .action = KeyAction::Digit};
}

// The eighteen entries, ten digits and eight others, fill each cell of the grid once. The size
// must follow the entries: one too many does not compile, while one too few leaves a last key with
// null names. Designated fields must stay in the order KeyLayout declares them. QT_TRANSLATE_NOOP
// only marks a name for the catalogue; the text stored here is still English, and its context
// "Keys" must match the one used for the lookup.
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
    {.name = "Command2",
     .place = cell(0, 0),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 13.5,
     .glyph = KeyGlyph::LeftArrow,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Backspace"),
     .action = KeyAction::Backspace},
    {.name = "Command3_1",
     .place = cell(0, 1),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 12,
     .caption = "/",
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Divide"),
     .action = KeyAction::Operator,
     .operatorIndex = 1},
    {.name = "Command3_2",
     .place = cell(0, 2),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .glyph = KeyGlyph::Asterisk,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Multiply"),
     .action = KeyAction::Operator,
     .operatorIndex = 2},
    {.name = "Command3_3",
     .place = cell(0, 3),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .glyph = KeyGlyph::Minus,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Subtract"),
     .action = KeyAction::Operator,
     .operatorIndex = 3},
    {.name = "Command3_4",
     .place = cell(0, 4),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .glyph = KeyGlyph::Plus,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Add"),
     .action = KeyAction::Operator,
     .operatorIndex = 4},
    {.name = "Command7",
     .place = cell(0, 5),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 9.75,
     .caption = "C",
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Clear"),
     .action = KeyAction::Clear},
    {.name = "Command8",
     .place = cell(1, 5),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 13.5,
     .glyph = KeyGlyph::Comma,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Decimal comma"),
     .action = KeyAction::Comma},
    {.name = "Command9",
     .place = cell(2, 5),
     .back = kEqualsBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .caption = "=",
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Equals"),
     .action = KeyAction::Equals},
}};

}  // namespace

std::span<const KeyLayout> keyLayouts() {
    return kKeys;
}

}  // namespace quil::window
