// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointF>

class QWidget;

namespace quil::desktop {

// Some window managers map a window elsewhere than the place it asked for (i3 puts it 2 px right
// and 18 px lower), so a window that reopens where it was closed would creep on every start.
// Once the window is first shown on the screen, this moves it to the asked place if it is not
// there, once, and goes away.
class PlaceCorrection : public QObject {
    Q_OBJECT

  public:
    // The window has asked for the place (moved there before it is shown), in device-independent
    // pixels, not rounded: Qt moves it to the nearest whole one, which at 125 % or 150 % may lie
    // a device pixel away from the place asked for.
    static void keepAskedPlace(QWidget& window, QPointF asked);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PlaceCorrection(QWidget& window, QPointF asked);
    void correct() const;

    QWidget& window_;
    QPointF asked_;
};

}  // namespace quil::desktop
