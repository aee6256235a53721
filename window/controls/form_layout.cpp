// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/form_layout.h"

#include <array>

namespace quil::controls {

namespace {

// Describes the keypad as a table fixed at compile time. cell() turns a row and a column into a
// place on a grid of three rows by six columns; digitKey() fills in what the ten digits share,
// while the other keys spell out their fields. buildControls() walks the table through
// keyLayouts() and makes one button per entry, so the order of the entries decides tab order and
// stacking, not where a key sits.
constexpr QRgb kDigitBack = 0x80FF80;
// Like the other colours here it leaves the alpha byte at zero. QColor's constructor from a QRgb
// ignores alpha and gives an opaque colour; QColor::fromRgba() would make it transparent.
constexpr QRgb kGreyBack = 0xD5D5D5;
constexpr QRgb kEqualsBack = 0xFFC080;
constexpr QRgb kCaptionColour = 0x000000;

constexpr double kKeyWidth = 540;
constexpr double kKeyHeight = 435;
// Left edges, 630 twips apart: a key's 540 and a gap of 90. The last column ends at 3360 + 540 =
// 3900, level with the display's right edge at 210 + 3690.
constexpr std::array<double, 6> kColumns{210, 840, 1470, 2100, 2730, 3360};
// Top edges, 525 apart: a key's 435 and the same gap of 90.
constexpr std::array<double, 3> kRows{945, 1470, 1995};

// Takes the row first, though the rectangle starts with x, which the column gives: cell(1, 5) is
// {3360, 1470, 540, 435}. In the constexpr table an index off the grid fails to compile.
constexpr face::TwipsRect cell(int row, int column) {
    return {kColumns[static_cast<std::size_t>(column)], kRows[static_cast<std::size_t>(row)],
            kKeyWidth, kKeyHeight};
}

constexpr KeyLayout digitKey(const char* name, const char* caption, engine::KeyId key, int row,
                             int column) {
    // Designated initialisers must follow the order of KeyLayout's fields. The glyph is left out
    // and stays nullopt, which makes this a caption key.
    return {.name = name,
            .place = cell(row, column),
            .back = kDigitBack,
            .captionColour = kCaptionColour,
            .points = 12,
            .caption = caption,
            .accessibleName = caption,
            .key = key};
}

// The keys keep the names their design gave them, which the tests use too ("The design's names"
// in docs/architecture.md): Command1_0 ... Command1_9 the digits, one control array indexed by
// digit; Command2 backspace; Command3_1 ... Command3_4 the operators / * - +, one array indexed as
// the engine's operators; Command7 C; Command8 the comma; Command9 equals.
constexpr std::array<KeyLayout, 18> kKeys{{
    digitKey("Command1_1", "1", engine::KeyId::Digit1, 1, 0),
    digitKey("Command1_0", "0", engine::KeyId::Digit0, 2, 4),
    digitKey("Command1_2", "2", engine::KeyId::Digit2, 1, 1),
    digitKey("Command1_3", "3", engine::KeyId::Digit3, 1, 2),
    digitKey("Command1_4", "4", engine::KeyId::Digit4, 1, 3),
    digitKey("Command1_5", "5", engine::KeyId::Digit5, 1, 4),
    digitKey("Command1_6", "6", engine::KeyId::Digit6, 2, 0),
    digitKey("Command1_7", "7", engine::KeyId::Digit7, 2, 1),
    digitKey("Command1_8", "8", engine::KeyId::Digit8, 2, 2),
    digitKey("Command1_9", "9", engine::KeyId::Digit9, 2, 3),
    {.name = "Command2",
     .place = cell(0, 0),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 13.5,
     .glyph = face::KeyGlyph::LeftArrow,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Backspace"),
     .key = engine::KeyId::Backspace},
    {.name = "Command3_1",
     .place = cell(0, 1),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 12,
     .caption = "/",
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Divide"),
     .key = engine::KeyId::Divide},
    {.name = "Command3_2",
     .place = cell(0, 2),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .glyph = face::KeyGlyph::Asterisk,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Multiply"),
     .key = engine::KeyId::Multiply},
    {.name = "Command3_3",
     .place = cell(0, 3),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .glyph = face::KeyGlyph::Minus,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Subtract"),
     .key = engine::KeyId::Subtract},
    {.name = "Command3_4",
     .place = cell(0, 4),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .glyph = face::KeyGlyph::Plus,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Add"),
     .key = engine::KeyId::Add},
    {.name = "Command7",
     .place = cell(0, 5),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 9.75,
     .caption = "C",
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Clear"),
     .key = engine::KeyId::Clear},
    {.name = "Command8",
     .place = cell(1, 5),
     .back = kGreyBack,
     .captionColour = kCaptionColour,
     .points = 13.5,
     .glyph = face::KeyGlyph::Comma,
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Decimal comma"),
     .key = engine::KeyId::Comma},
    {.name = "Command9",
     .place = cell(2, 5),
     .back = kEqualsBack,
     .captionColour = kCaptionColour,
     .points = 17.25,
     .caption = "=",
     .accessibleName = QT_TRANSLATE_NOOP("Keys", "Equals"),
     .key = engine::KeyId::Equals},
}};

}  // namespace

// The span views a static array, so it stays valid for the whole run. The array's length is
// written by hand: a length above the number of entries would add zeroed keys with a null name.
std::span<const KeyLayout> keyLayouts() {
    return kKeys;
}

}  // namespace quil::controls
