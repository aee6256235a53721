// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "tests/harness/geometry.h"

// Places on the calculator's face, in pixels from the upper-left corner of its client area. The
// window is the client area inside a frame of its own drawing.
namespace quil::e2e::face {

using harness::Point;
using harness::Rect;

inline constexpr int kWidth = 275;
inline constexpr int kHeight = 175;
inline constexpr int kFrame = 3;  // on each side
inline constexpr int kWindowWidth = kWidth + 2 * kFrame;
inline constexpr int kWindowHeight = kHeight + 2 * kFrame;
// The client area's corner in the window.
inline constexpr Point kClientCorner{kFrame, kFrame};
// A point of the frame's left side, in the client area's pixels.
inline constexpr Point kFrameLeft{-2, 90};

inline constexpr Rect kDisplay{14, 21, 246, 35};
// The display less its sunken border: what shows the text on white.
inline constexpr Rect kDisplayInside{17, 24, 240, 29};
inline constexpr Rect kClosePicture{259, 3, 12, 12};

inline constexpr Point kLogo{10, 13};
inline constexpr Point kTitle{60, 10};
inline constexpr Point kBackgroundBottomLeft{5, 170};
inline constexpr Point kBackgroundRight{270, 60};

// The keypad, row by row: backspace '<', operators, clear 'C', digits, comma and equals.
inline constexpr std::string_view kKeypad = "</*-+C12345,67890=";

// The key with the given face character; the keys are 36x29 with a pitch of 42x35.
constexpr Rect keyRect(char key) {
    const auto index = static_cast<int>(kKeypad.find(key));
    return {14 + 42 * (index % 6), 63 + 35 * (index / 6), 36, 29};
}

}  // namespace quil::e2e::face
