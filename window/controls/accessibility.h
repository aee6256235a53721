// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/controls/form_controls.h"

class QWidget;

namespace quil::controls {

// What a screen reader learns of the form: the form is a frame named by its title and described
// as a calculator, the display and the logo carry names, the close picture is a "Close" button
// whose press closes the form as a click on the picture does, and the focus sink is named as the
// display is and carries the display's text, so that "Display" and the result are read out when a
// key hands the focus back to the sink, and "Display" alone when it is empty. The words are in the
// language of the catalogue installed before the form is built.
void describeForAssistiveTechnology(QWidget& form, const FormControls& controls);

// Describes the key, for a screen reader, by what the display shows ("Display 42", "Display"
// when it is empty), until the focus leaves the key: where a message box hands the focus back to
// the key that opened it, the reader says the key and then the display.
void describeTheDisplayUntilFocusLeaves(QWidget& key, const QString& displayText);

}  // namespace quil::controls
