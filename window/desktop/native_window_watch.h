// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <optional>

namespace quil::desktop {

// Watches what the X server says of one top-level window, before Qt handles it:
// windowConfigured() for every configure notice (the window manager has placed it, or a move
// took effect), windowDestroyed() when the window is gone, as when another client destroys it.
// Only under X11.
class NativeWindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    NativeWindowWatch(quintptr window, QObject* parent);
    ~NativeWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Where the window's upper-left corner is on the screen, asked of the X server; nothing
    // while the window is not mapped (or is gone).
    std::optional<QPoint> placeWhenMapped() const;
    // Whether the window, once mapped, has been unmapped since (by the window manager when it
    // minimizes it, or by another client without Qt knowing). False until its first map: a
    // window still on its way to the screen is not one that went away.
    bool unmappedSinceShown() const;

  signals:
    void windowConfigured();
    void windowDestroyed();

  private:
    enum class Mapping { NotYet, Mapped, Unmapped };

    quintptr window_;
    Mapping mapping_ = Mapping::NotYet;
};

}  // namespace quil::desktop
