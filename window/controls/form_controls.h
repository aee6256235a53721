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

// The controls of the form, all on its client area, which the form's frame surrounds. keys
// follows keyLayouts().
struct FormControls {
    QWidget* clientArea = nullptr;
    std::vector<KeyButton*> keys;
    Display* text1 = nullptr;
    FocusSink* text2 = nullptr;
    Logo* image1 = nullptr;
    QLabel* label1 = nullptr;
    ClosePicture* zam = nullptr;
};

// Creates the client area inside the form's frame and every control on it, back to front, each
// at its place from the client area's top-left corner, and sets the tab order.
FormControls buildControls(QWidget& form, face::Dpi dpi);

// The form's frame on each side, in pixels.
QMargins framePixels(face::Dpi dpi);

}  // namespace quil::controls
