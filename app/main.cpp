#include <QApplication>
#include <QByteArray>

#include "app/close_signals.h"
#include "app/single_instance.h"
#include "runtime/decimal_separator.h"
#include "runtime/state_directory.h"
#include "window/form1.h"
#include "window/pictures.h"

namespace {

// The window places itself, drags itself and keeps out of the taskbar, which only X11 lets a
// program do; under Wayland it runs through XWayland unless Qt is told otherwise.
void preferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("sevrondale-quilnorth"));
    // Before the application object, so a second start ends without talking to the display.
    const quil::app::SingleInstance instance;
    if (instance.check() == quil::app::InstanceCheck::AlreadyRunning) {
        return 0;
    }
    quil::app::CloseSignals::block();
    preferX11();
    QApplication application(argc, argv);
    QApplication::setWindowIcon(quil::window::windowIcon());
    quil::app::CloseSignals closeSignals;
    quil::window::Form1 form(quil::runtime::decimalSeparatorFromEnvironment(),
                             quil::runtime::stateDirectory());
    QObject::connect(&closeSignals, &quil::app::CloseSignals::closeRequested, &form,
                     &QWidget::close);
    form.start();
    return QApplication::exec();
}
