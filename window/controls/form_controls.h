// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "window/controls/form_layout.h"
#include "window/face/twips.h"

class QLabel;
class QMargins;
class QWidget;

namespace quil::controls {

class ClosePicture;
class Display;
class FocusSink;
class KeyButton;
class Logo;

// The controls of the form, all on its client area, which the form's frame surrounds. Each keeps
// the name its design gave it, as its object name too, so that the code and the tests name the
// same control ("The design's names" in docs/architecture.md).
struct FormControls {
    QWidget* clientArea = nullptr;
    std::vector<KeyButton*> keys;  // Command1_0 ... Command9, in the order of keyLayouts()
    Display* text1 = nullptr;      // Text1: the display, which shows the number
    FocusSink* text2 = nullptr;    // Text2: the focus sink, which holds the focus between keys
    Logo* image1 = nullptr;        // Image1: the logo, a drag handle
    QLabel* label1 = nullptr;      // Label1: the title, a drag handle
    ClosePicture* zam = nullptr;   // zam: the close picture (Polish "zamknij", "close")
};

// Creates the client area inside the form's frame and every control on it, back to front, each
// at its place from the client area's top-left corner, and sets the tab order.
FormControls buildControls(QWidget& form, face::Dpi dpi);

// The form's frame on each side, in pixels.
QMargins framePixels(face::Dpi dpi);

}  // namespace quil::controls
