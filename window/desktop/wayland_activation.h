// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QWindow;

namespace quil::desktop {

// Asks the Wayland compositor to activate the window with the launcher's activation token
// (xdg_activation_v1), on Qt's own connection to the compositor but on an event queue of its own,
// so that none of Qt's events is dispatched here; the process's environment stays untouched.
// False, with nothing asked, when Qt is not on Wayland, the window has no surface yet or the
// compositor offers no activation.
bool activateWithToken(QWindow& window, const QByteArray& token);

}  // namespace quil::desktop
