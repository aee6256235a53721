// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quil::app {

// Opens /dev/null on each of standard input, output and error that a launcher left closed, so
// that no file the program opens later (the display's connection above all) takes their numbers
// and receives what is written there; reading or writing them still fails as before. Call it
// first thing in main.
void openClosedStandardStreams();

}  // namespace quil::app
