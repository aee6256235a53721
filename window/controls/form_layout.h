// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>
#include <optional>
#include <span>

#include "engine/keys.h"
#include "window/face/pictures.h"
#include "window/face/twips.h"

namespace quil::controls {

inline constexpr face::TwipsRect kClientArea{0, 0, 4125, 2625};
// The fixed dialog frame the window draws around its client area, on each side.
inline constexpr double kFrameTwips = 45;

inline constexpr QRgb kFormBack = 0xFFE0C0;
inline constexpr QRgb kFrameFace = 0xC0C0C0;
inline constexpr QRgb kDisplayBack = 0xFFFFFF;
inline constexpr QRgb kDisplayText = 0x000040;
inline constexpr QRgb kSinkText = 0x000000;
inline constexpr QRgb kTitleText = 0x000080;

// The places of the controls, by the design's names of the controls (see FormControls).
inline constexpr face::TwipsRect kText1Place{210, 315, 3690, 525};
inline constexpr face::TwipsRect kText2Place{1260, 510, 240, 180};
inline constexpr face::TwipsRect kImage1Place{0, 45, 300, 300};
inline constexpr face::TwipsRect kZamPlace{3885, 50, 180, 180};
inline constexpr face::TwipsRect kLabel1Place{315, 50, 2535, 225};

inline constexpr double kDisplayPoints = 17.25;
inline constexpr double kTitlePoints = 8.25;
inline constexpr const char* kTitle = "sevrondale-quilnorth";

// How one key of the keypad looks; what it does is the engine's key.
struct KeyLayout {
    const char* name;
    face::TwipsRect place;
    QRgb back;           // the fill inside the key's edge
    QRgb captionColour;  // the caption's; a picture has colours of its own
    double points;
    const char* caption = "";  // empty on a picture key
    std::optional<face::KeyGlyph> glyph = std::nullopt;
    const char* accessibleName;  // what the key does, in English; the catalogue's context "Keys"
    engine::KeyId key;
};

// Every key in tab order; each key lies above the keys before it.
std::span<const KeyLayout> keyLayouts();

}  // namespace quil::controls
