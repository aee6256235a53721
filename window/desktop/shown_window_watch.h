// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

class QWidget;

namespace quil::desktop {

class NativeWindowWatch;

// Follows what the X server says of the shown window: whether the window manager has told where
// it is, where it is now, whether another client unmapped it and when another client destroys
// it. Elsewhere than under X11 it watches nothing, and Qt's place is the window's place.
class ShownWindowWatch : public QObject {
    Q_OBJECT

  public:
    explicit ShownWindowWatch(QWidget& window);

    // Once the window is shown: follows what the X server says of it (X11 only).
    void watch();
    // False from watch() until the window manager has said where the window is.
    bool placeKnown() const { return placeKnown_; }
    // The window's upper-left corner, its frame's, as best known now: while the window manager
    // has not said where the window is, the place the X server reports for it, and while it is
    // not even mapped, nothing.
    std::optional<QPointF> placeNow() const;
    // Whether the window, once mapped, has since been unmapped, as another client may do without
    // Qt knowing (X11 only; false elsewhere).
    bool unmappedSinceShown() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // Another client destroyed the window; nothing of it may be touched any more.
    void windowGone();

  private:
    QWidget& window_;
    bool placeKnown_ = true;
    // Whether the program moved the window after the X server last said where it is.
    bool movedSinceConfigured_ = false;
    NativeWindowWatch* nativeWatch_ = nullptr;  // X11 only
};

}  // namespace quil::desktop
