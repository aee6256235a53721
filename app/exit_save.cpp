// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exit_save.h"

#include <cstdlib>

#include "window/form1.h"

namespace quil::app {

namespace {

// The window whose place an exit() saves. An exit handler takes no argument, so this one
// pointer has to live outside every object.
window::Form1*& formToSave() {
    static window::Form1* form = nullptr;
    return form;
}

void saveAtExit() {
    if (window::Form1* form = formToSave()) {
        form->saveLastPlace();
    }
}

}  // namespace

ExitSave::ExitSave(window::Form1& form) {
    static const bool registered = std::atexit(saveAtExit) == 0;
    if (registered) {
        formToSave() = &form;
    }
}

ExitSave::~ExitSave() {
    formToSave() = nullptr;
}

}  // namespace quil::app
