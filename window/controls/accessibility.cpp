/*
 * Gives the form and its controls their accessible names and installs the factory for the close
 * picture and the logo. The controls must exist and the form's title must be set beforehand,
 * because the title is read once, during the call.
 */
#include "window/controls/accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "window/controls/accessible_control.h"
#include "window/controls/close_picture.h"
#include "window/controls/display.h"
#include "window/controls/logo.h"
#include "window/controls/text_box.h"

namespace quil::window {

void describeForAssistiveTechnology(QWidget& form, const FormControls& controls) {
    QAccessible::installFactory(&accessibleControlFor);
    form.setAccessibleName(form.windowTitle());
    form.setAccessibleDescription(QCoreApplication::translate("Accessibility", "Calculator"));
    const QString display = QCoreApplication::translate("Accessibility", "Display");
    controls.text1->setAccessibleName(display);
    controls.zam->setAccessibleName(QCoreApplication::translate("Accessibility", "Close"));
    controls.image1->setAccessibleName(QCoreApplication::translate("Accessibility", "Logo"));
    // The sink lies wholly under the display, so its text, the display's, is never seen.
    TextBox* sink = controls.text2;
    sink->setAccessibleName(display);
    // Passes on changes made from here on; text already in the display is not copied by the
    // connection itself.
    QObject::connect(controls.text1, &QLineEdit::textChanged, sink, &QLineEdit::setText);
}

}  // namespace quil::window
