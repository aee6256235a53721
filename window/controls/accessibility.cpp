#include "window/controls/accessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "window/controls/close_picture.h"
#include "window/controls/display.h"
#include "window/controls/focus_sink.h"
#include "window/controls/logo.h"

namespace quil::controls {

void describeForAssistiveTechnology(QWidget& form, const FormControls& controls) {
    form.setAccessibleName(form.windowTitle());
    form.setAccessibleDescription(QCoreApplication::translate("Accessibility", "Calculator"));
    const QString display = QCoreApplication::translate("Accessibility", "Display");
    controls.text1->setAccessibleName(display);
    controls.zam->setAccessibleName(QCoreApplication::translate("Accessibility", "Close"));
    controls.image1->setAccessibleName(QCoreApplication::translate("Accessibility", "Logo"));
    // The sink lies wholly under the display, so the display's text, which it carries, is never
    // seen.
    FocusSink* sink = controls.text2;
    sink->setAccessibleName(display);
    QObject::connect(controls.text1, &QLineEdit::textChanged, sink, &FocusSink::carry);
}

}  // namespace quil::controls
