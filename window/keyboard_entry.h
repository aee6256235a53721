// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace quil::window {

// A key typed anywhere in the window clicks the key of the face that the engine's table of keys
// names for it, so that it runs exactly what a click runs: the key takes the focus as under the
// pointer, then clicks. The key shows pressed while its keyboard key is held, and the focus may
// rest on it until then, as on a key held under the pointer: the window asks holdsKeys() before it
// hands the focus back, and hears when the last held key goes up. Keys typed with Ctrl,
// Alt or Meta, keys that name no key of the face (Tab, Space, the arrows) and keys typed into
// another window, a message box or a menu, are left alone.
class KeyboardEntry : public QObject {
    Q_OBJECT

  public:
    // buttons holds the window's key for each engine::KeyId, in that order. allReleased runs when
    // the last held key goes up, or the window loses the keyboard while keys are held. Watches
    // the whole application's keys; owned by the window.
    KeyboardEntry(QWidget& window, std::vector<QAbstractButton*> buttons,
                  std::function<void()> allReleased);

    // Whether a keyboard key that clicked a key of the face is still down.
    bool holdsKeys() const { return !held_.empty(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Held {
        quint32 scanCode;
        int key;
        QPointer<QAbstractButton> button;
    };

    bool typed(const QKeyEvent& event);
    void released(const QKeyEvent& event);
    void releaseAll();
    bool isHeld(const QAbstractButton* button) const;

    QWidget& window_;
    std::vector<QAbstractButton*> buttons_;
    std::vector<Held> held_;
    std::function<void()> allReleased_;
};

}  // namespace quil::window
