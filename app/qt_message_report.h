// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quil::app {

// Sends Qt's own messages to stderr through the same escaping as the program's reports, one
// line each but for the lines Qt continues a message on, so that a path in a message (a runtime
// directory's, say) cannot put control characters on the terminal. A message that says the
// display's connection broke removes the front socket first: Qt ends the program right after
// it, not always through exit().
void installQtMessageReport();

}  // namespace quil::app
