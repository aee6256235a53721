// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QWindow>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/close_signals.h"
#include "app/command_line.h"
#include "app/decimal_separator.h"
#include "app/display_open_guard.h"
#include "app/exit_save.h"
#include "app/instance/front_listener.h"
#include "app/instance/front_request.h"
#include "app/instance/front_socket.h"
#include "app/instance/runtime_directory.h"
#include "app/instance/single_instance.h"
#include "app/platform_choice.h"
#include "app/qt_message_report.h"
#include "app/session_bus.h"
#include "app/standard_streams.h"
#include "app/start_limits.h"
#include "app/start_watch.h"
#include "confinement/confinement.h"
#include "runtime/state_directory.h"
#include "runtime/system_reason.h"
#include "translations/program_translations.h"
#include "translations/qt_translations.h"
#include "window/desktop/window_visual.h"
#include "window/face/pictures.h"
#include "window/form1.h"

namespace {

// Runs before the application object, which loads the platform: under Wayland the window could not
// place or drag itself, so X11 is asked for where there is one (the whole rule: platformToRequest).
void choosePlatform(int argc, char* argv[]) {
    const std::size_t arguments = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
    const auto platform =
        quil::app::platformToRequest(quil::app::platformEnvironment(), {argv + 1, arguments});
    if (platform) {
        qputenv("QT_QPA_PLATFORM",
                QByteArray(platform->data(), static_cast<qsizetype>(platform->size())));
    }
}

// The window, its close signals, its save at exit and the listener for later starts, from the
// first show to the end of the event loop; gives the loop's status.
int runWindow(const std::string& frontSocket, quil::app::StartWatch& startWatch) {
    quil::app::CloseSignals closeSignals;
    quil::window::Form1 form(quil::app::decimalSeparatorFromEnvironment(),
                             quil::runtime::stateDirectory());
    QObject::connect(&closeSignals, &quil::app::CloseSignals::closeRequested, &form,
                     &QWidget::close);
    const quil::app::ExitSave exitSave(form);
    form.start();
    if (const auto depth = form.undrawableDepth()) {
        std::fputs(quil::desktop::undrawableDepthLine(*depth).c_str(), stderr);
        return 1;
    }
    // Before the socket: a second start that finds this calculator finds it answering signals.
    closeSignals.listen();
    // Only the holder of the lock may listen, and so replace a socket left behind.
    quil::app::FrontListener front(frontSocket);
    QObject::connect(&front, &quil::app::FrontListener::frontRequested, &form,
                     &quil::window::Form1::comeToFront);
    if (QWindow* window = form.windowHandle()) {
        startWatch.awaitExposureOf(*window);
    }
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    quil::app::openClosedStandardStreams();
    // Every reason the system gives reads in the user's language, the first line's too.
    quil::runtime::speakTheUsersLanguage();
    // A report on a standard error whose reader has gone fails instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    quil::app::CloseSignals::install();
    quil::app::installQtMessageReport();
    quil::app::endWhenOutOfMemory();
    const quil::app::CommandLine commandLine = quil::app::parseCommandLine(argc, argv);
    if (const auto status = quil::app::answerCommandLine(commandLine)) {
        return *status;
    }
    QCoreApplication::setApplicationName(QStringLiteral("sevrondale-quilnorth"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sevrondale.quilnorth"));
    // Before the application object, so a second start ends without talking to the display.
    const std::string runtimeDirectory = quil::app::runtimeDirectory();
    const std::string frontSocket = quil::app::frontSocketPath(runtimeDirectory);
    // A calculator that answers at the socket runs, even one whose lock file was deleted.
    const quil::app::FrontOutcome asked =
        quil::app::requestFront(frontSocket, quil::app::launcherStartupId());
    if (asked) {
        return 0;
    }
    const quil::app::SingleInstance instance(runtimeDirectory);
    if (instance.check() == quil::app::InstanceCheck::AlreadyRunning) {
        quil::app::requestFrontOfRunning(frontSocket, quil::app::launcherStartupId(), asked,
                                         [&instance] { return instance.holder(); });
        return 0;
    }
    if (const std::string shortage = quil::app::descriptorShortage(); !shortage.empty()) {
        std::fprintf(stderr, "%s\n", shortage.c_str());
        return 1;
    }
    choosePlatform(argc, argv);
    quil::app::startNoSessionBus();
    if (commandLine.confined) {
        // While the program has one thread: the application object starts the others.
        quil::confinement::confineCalculator(quil::confinement::surroundingsOfThisProcess(
            quil::runtime::stateDirectory(), runtimeDirectory));
    }
    // The face draws every colour and font itself; a desktop's platform theme (GTK's, in GNOME
    // and its kin) would cost some 45 ms and 13 MiB at every start and change nothing shown.
    QGuiApplication::setDesktopSettingsAware(false);
    quil::app::StartWatch startWatch;
    quil::app::DisplayOpenGuard displayGuard;
    QApplication application(argc, argv);
    quil::runtime::speakTheUsersLanguage();
    displayGuard.release();
    QApplication::setWindowIcon(quil::face::windowIcon());
    quil::translations::installQtTranslations(application, QLocale::system(),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    quil::translations::installProgramTranslations(application, QLocale::system(),
                                                   quil::translations::catalogueFolder());
    startWatch.enter(quil::app::StartStep::ShowingTheWindow);
    const int status =
        runWindow(instance.check() == quil::app::InstanceCheck::First ? frontSocket : std::string(),
                  startWatch);
    // Qt 6.4's Wayland plugin now and then deadlocks while it stops its event threads as the
    // application object goes, which would keep a closed calculator running, and holding the
    // lock that sends every later start to it. Everything of the program's own is done here.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
