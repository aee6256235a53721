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
    controls.text1->setAccessibleName(QCoreApplication::translate("Accessibility", "Display"));
    controls.zam->setAccessibleName(QCoreApplication::translate("Accessibility", "Close"));
    controls.image1->setAccessibleName(QCoreApplication::translate("Accessibility", "Logo"));
    TextBox* sink = controls.text2;
    QObject::connect(controls.text1, &QLineEdit::textChanged, sink,
                     [sink](const QString& shown) { sink->setAccessibleName(shown); });
}

}  // namespace quil::window
