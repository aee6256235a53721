// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/accessible_control.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include "window/controls/accessible_focus_sink.h"
#include "window/controls/close_picture.h"
#include "window/controls/focus_sink.h"
#include "window/controls/logo.h"

namespace quil::controls {

namespace {

// Gives the program's own widgets their accessible interfaces and turns a press request into mouse
// events. The factory picks the interface by the object's type; doAction then queues a left press
// and release at the control's centre, so the widget's ordinary mouse handlers do the work.
void sendLeftButton(QWidget& control, QEvent::Type type) {
    const QPointF inside = QRectF(control.rect()).center();
    QMouseEvent event(type, inside, control.mapToGlobal(inside), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent returns after the event has been handled, so an event on the stack is enough.
    QCoreApplication::sendEvent(&control, &event);
}

}  // namespace

AccessibleControl::AccessibleControl(QWidget* control, QAccessible::Role role, bool pressable)
    : QAccessibleWidget(control, role), pressable_(pressable) {}

QStringList AccessibleControl::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable_) {
        names.prepend(pressAction());
    }
    return names;
}

void AccessibleControl::doAction(const QString& actionName) {
    // Whatever is not a press on a pressable control goes to Qt's own handling, which knows the
    // actions listed by the base class.
    if (!pressable_ || actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // A press that closes the form must not end the program before the request is answered.
    QMetaObject::invokeMethod(
        widget(),
        [control = QPointer<QWidget>(widget())] {
            // The control may be destroyed while the call waits in the queue.
            if (control) {
                sendLeftButton(*control, QEvent::MouseButtonPress);
            }
            // Asked again, since handling the press may itself have destroyed the control.
            if (control) {
                sendLeftButton(*control, QEvent::MouseButtonRelease);
            }
        },
        Qt::QueuedConnection);
}

QAccessibleInterface* accessibleControlFor(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<ClosePicture*>(object)) {
        return new AccessibleControl(picture, QAccessible::Button, true);
    }
    if (auto* logo = qobject_cast<Logo*>(object)) {
        return new AccessibleControl(logo, QAccessible::Graphic, false);
    }
    if (auto* sink = qobject_cast<FocusSink*>(object)) {
        return new AccessibleFocusSink(sink);
    }
    // With nullptr this hook declines the object and Qt looks elsewhere for an interface.
    return nullptr;
}

}  // namespace quil::controls
