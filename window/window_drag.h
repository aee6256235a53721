// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

#include "window/drag.h"
#include "window/face/twips.h"

class QMouseEvent;
class QWidget;

namespace quil::window {

// Drags the window by its handles: a press on one takes hold of the window at the anchor, and a
// move with the left button alone carries the window's edges along, in twips as the window keeps
// them. Where the window cannot place itself (Wayland), the press hands the drag over to the
// compositor. Presses, moves and releases on a handle go nowhere else.
class WindowDrag : public QObject {
  public:
    WindowDrag(QWidget& window, face::Dpi dpi, DragAnchor& anchor);

    // The handle, a widget inside the window, drags the window from now on.
    void addHandle(QWidget& handle);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointF handleOrigin(const QWidget& handle) const;
    void pressHandle(const QWidget& handle, const QMouseEvent& event);
    void dragHandle(const QWidget& handle, const QMouseEvent& event);

    QWidget& window_;
    face::Dpi dpi_;
    DragAnchor& anchor_;
    bool placesItself_;  // false: the compositor moves the window
    float left_ = 0;     // the window's edges while it is dragged, twips
    float top_ = 0;
    QPoint placed_;  // where the window was put last while dragged, pixels
};

}  // namespace quil::window
