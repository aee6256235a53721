// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/keyboard_entry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <optional>

#include "engine/keys.h"

namespace quil::window {

namespace {

// The character the engine's table knows the typed key by: the key's text, or for the keys that
// edit and end an entry the character a terminal sends for them.
std::optional<char> typedCharacter(const QKeyEvent& event) {
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Backspace:
            return '\b';
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        case Qt::Key_Escape:
            return '\x1b';
        case Qt::Key_Delete:
            return '\x7f';
        default:
            break;
    }
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() <= u' ' || text[0].unicode() >= 0x7F) {
        return std::nullopt;
    }
    return static_cast<char>(text[0].unicode());
}

}  // namespace

KeyboardEntry::KeyboardEntry(QWidget& window, std::vector<QAbstractButton*> buttons,
                             std::function<void()> allReleased)
    : QObject(&window),
      window_(window),
      buttons_(std::move(buttons)),
      allReleased_(std::move(allReleased)) {
    qApp->installEventFilter(this);
}

bool KeyboardEntry::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* widget = qobject_cast<QWidget*>(watched);
            return widget != nullptr && widget->window() == &window_ &&
                   typed(static_cast<const QKeyEvent&>(*event));
        }
        case QEvent::KeyRelease:
            // Wherever it goes: a message box may have taken the keyboard meanwhile.
            released(static_cast<const QKeyEvent&>(*event));
            break;
        case QEvent::WindowDeactivate:
            if (watched == &window_) {
                releaseAll();
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardEntry::typed(const QKeyEvent& event) {
    const std::optional<char> character = typedCharacter(event);
    const engine::Key* key = character ? engine::typedKey(*character) : nullptr;
    if (key == nullptr) {
        return false;
    }
    const QPointer<QAbstractButton> button = buttons_[static_cast<std::size_t>(key->id)];
    if (!event.isAutoRepeat()) {
        held_.push_back({event.nativeScanCode(), event.key(), button});
    }
    button->setFocus(Qt::ShortcutFocusReason);
    // A message box inside the click may take the key's release.
    button->click();
    if (button && isHeld(button)) {
        button->setDown(true);
    }
    return true;
}

// The scan code names the key that went up; the Qt key may differ once Shift is up before it.
void KeyboardEntry::released(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return;
    }
    const auto same = [&event](const Held& held) {
        return event.nativeScanCode() != 0 ? held.scanCode == event.nativeScanCode()
                                           : held.key == event.key();
    };
    const auto up = std::ranges::find_if(held_, same);
    if (up == held_.end()) {
        return;
    }
    const QPointer<QAbstractButton> button = up->button;
    held_.erase(up);
    if (button && !isHeld(button)) {
        button->setDown(false);
    }
    if (held_.empty()) {
        allReleased_();
    }
}

void KeyboardEntry::releaseAll() {
    if (held_.empty()) {
        return;
    }
    for (const Held& held : held_) {
        if (held.button) {
            held.button->setDown(false);
        }
    }
    held_.clear();
    allReleased_();
}

bool KeyboardEntry::isHeld(const QAbstractButton* button) const {
    return std::ranges::any_of(held_, [button](const Held& held) { return held.button == button; });
}

}  // namespace quil::window
