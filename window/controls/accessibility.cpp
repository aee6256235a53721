// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/accessibility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "window/controls/close_picture.h"
#include "window/controls/display.h"
#include "window/controls/focus_sink.h"
#include "window/controls/logo.h"

namespace quil::controls {

namespace {

// Gives the form and its controls the names and descriptions that assistive technology reads. The
// focus sink is kept in step with the display through a signal, while a key is described by the
// display's text for as long as it holds the focus.
QString displayName() {
    return QCoreApplication::translate("Accessibility", "Display");
}

}  // namespace

void describeForAssistiveTechnology(QWidget& form, const FormControls& controls) {
    // The title is read once, here, so it must be set before this call.
    form.setAccessibleName(form.windowTitle());
    form.setAccessibleDescription(QCoreApplication::translate("Accessibility", "Calculator"));
    const QString display = displayName();
    controls.text1->setAccessibleName(display);
    controls.zam->setAccessibleName(QCoreApplication::translate("Accessibility", "Close"));
    controls.image1->setAccessibleName(QCoreApplication::translate("Accessibility", "Logo"));
    // The sink lies wholly under the display, so the display's text, which it carries, is never
    // seen.
    FocusSink* sink = controls.text2;
    sink->setAccessibleName(display);
    // Only changes made after this line reach the sink; a text already in the display is not
    // carried over.
    QObject::connect(controls.text1, &QLineEdit::textChanged, sink, &FocusSink::carry);
}

void describeTheDisplayUntilFocusLeaves(QWidget& key, const QString& displayText) {
    key.setAccessibleDescription(displayText.isEmpty() ? displayName()
                                                       : displayName() + u' ' + displayText);
    const QString watchName = QStringLiteral("displayDescriptionWatch");
    // A second call for the same key replaces the earlier watch, so one watch at most clears the
    // description.
    delete key.findChild<QObject*>(watchName, Qt::FindDirectChildrenOnly);
    // The watch goes with the key, and its connection with it.
    auto* watch = new QObject(&key);
    watch->setObjectName(watchName);
    QObject::connect(qApp, &QApplication::focusChanged, watch,
                     [&key, watch](QWidget* old, QWidget*) {
                         // Focus coming to the key, or moving between other widgets, leaves the
                         // description alone.
                         if (old == &key) {
                             key.setAccessibleDescription({});
                             // Deleted later, because the watch is the context of the very
                             // connection that is running now.
                             watch->deleteLater();
                         }
                     });
}

}  // namespace quil::controls
