#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace quil::window {

// A key typed anywhere in the window clicks the key of the face that the engine's table of keys
// names for it, so that it runs exactly what a click runs: the key takes the focus as under the
// pointer, then clicks. The key shows pressed while its keyboard key is held. Keys typed with Ctrl,
// Alt or Meta, keys that name no key of the face (Tab, Space, the arrows) and keys typed into
// another window, a message box or a menu, are left alone.
class KeyboardEntry : public QObject {
    Q_OBJECT

  public:
    // buttons holds the window's key for each engine::KeyId, in that order. Watches the whole
    // application's keys; owned by the window.
    KeyboardEntry(QWidget& window, std::vector<QAbstractButton*> buttons);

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
};

}  // namespace quil::window
