// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <span>
#include <vector>

class QScreen;
class QWidget;

namespace quil::desktop {

// Qt places windows in device-independent pixels, the X server in device pixels. Each screen
// keeps its upper-left corner the same in both; from there on one device-independent pixel
// covers `ratio` device pixels (2 at 200 %, 1.25 at Xft.dpi 120).
struct ScreenScale {
    QRect geometry;  // device-independent pixels
    double ratio = 1;
};

// The screen the window is on, or will be on once shown: the primary screen of the display's
// default X screen. Before the show Qt's own guess goes by the window's place, and may name a
// screen of another X screen.
QScreen& windowScreen(const QWidget& window);

// The screens of the window's own desktop (its X screen), its own screen first.
std::vector<ScreenScale> desktopScales(const QWidget& window);

// A place in device pixels in device-independent ones and back, through the screen that holds
// it, or the first screen when none does. Not rounded: at 125 % a device pixel lies between two
// device-independent ones.
QPointF toIndependentPixels(QPoint device, std::span<const ScreenScale> screens);
QPoint toDevicePixels(QPointF independent, std::span<const ScreenScale> screens);

}  // namespace quil::desktop
