#pragma once

#include <vector>

#include "window/form_layout.h"
#include "window/twips.h"

class QLabel;
class QWidget;

namespace quil::window {

class ClosePicture;
class KeyButton;
class Logo;
class TextBox;

// The controls of the form. keys follows keyLayouts().
struct FormControls {
    std::vector<KeyButton*> keys;
    TextBox* text1 = nullptr;
    TextBox* text2 = nullptr;
    Logo* image1 = nullptr;
    QLabel* label1 = nullptr;
    ClosePicture* zam = nullptr;
};

// Creates every control on the form, back to front, each at its place, and sets the tab order.
FormControls buildControls(QWidget& form, Dpi dpi);

}  // namespace quil::window
