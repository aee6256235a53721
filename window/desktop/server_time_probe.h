// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWindow;

namespace quil::desktop {

// Learns the X server's time now the way the ICCCM suggests: a zero-length append to a property
// of the window, whose PropertyNotify carries the time; then hands it on once and goes away. Lives
// as a child of the window, so nothing is handed on once the window is gone. For X11 only.
class ServerTimeProbe : public QObject, public QAbstractNativeEventFilter {
  public:
    ServerTimeProbe(QWindow& window, std::function<void(xcb_timestamp_t)> then);
    ~ServerTimeProbe() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    xcb_window_t window_;
    std::function<void(xcb_timestamp_t)> then_;
};

}  // namespace quil::desktop
