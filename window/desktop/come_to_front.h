// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QWidget;

namespace quil::desktop {

// Brings the top-level window out of the iconified state and above whatever covers it, and asks
// for the focus, which the window manager may refuse. startupId is the launcher's id of the start
// that asked (X11's DESKTOP_STARTUP_ID or Wayland's XDG_ACTIVATION_TOKEN): with it the window
// manager can tell the request was wanted, and the launcher's busy feedback ends. On X11 the
// request carries the launcher's time from the id, or the server's time when the request arrives
// when the id has none. The window's place, size and contents stay as they are.
void comeToFront(QWidget& window, const QByteArray& startupId);

}  // namespace quil::desktop
