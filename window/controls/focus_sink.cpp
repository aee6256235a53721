// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/focus_sink.h"

namespace quil::controls {

FocusSink::FocusSink(QWidget* parent) : TextBox(parent) {}

}  // namespace quil::controls
