// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QObject>

class QWidget;

namespace quil::desktop {

// A window manager that is still starting may drop a map request (openbox does, in a span of
// some tens of milliseconds of its start-up): the window then stays unmapped and unmanaged, with
// no WM_STATE, for ever. Once a second after the show, and then each second a few times more,
// this asks whether the window is mapped or managed, asks again to map it while it is neither
// and Qt still shows it, and goes away once it is either. For X11 only.
class MapRequestRetry : public QObject {
  public:
    static void watch(QWidget& window);

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    explicit MapRequestRetry(QWidget& window);
    // Whether the window is on its way: mapped, or in the hands of a window manager.
    bool arrived() const;

    QWidget& window_;
    QBasicTimer timer_;
    int triesLeft_;
};

}  // namespace quil::desktop
