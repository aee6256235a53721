#include "window/controls/display_shortcuts.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quil::window {

DisplayShortcuts::DisplayShortcuts(QLineEdit& display, QLineEdit& sink)
    : QObject(&sink), display_(display) {
    sink.installEventFilter(this);
}

bool DisplayShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.matches(QKeySequence::Copy)) {
        display_.copy();
        return true;
    }
    if (key.matches(QKeySequence::SelectAll)) {
        display_.selectAll();
        return true;
    }
    return false;
}

}  // namespace quil::window
