// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_message_report.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>

#include "app/instance/front_listener.h"
#include "app/start_limits.h"
#include "runtime/report_text.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

// Handles the messages Qt logs: a failed thread creation ends the program, a broken display
// connection first has the front socket removed, and what remains is formatted, escaped and
// written to stderr. Both cases are recognised by Qt's English wording, so a message worded
// otherwise is merely printed.
bool saysTheDisplayIsGone(const QString& text) {
    return text.contains(QLatin1String("X11 connection broke")) ||
           text.contains(QLatin1String("Wayland connection broke")) ||
           text.contains(QLatin1String("Wayland connection experienced a fatal error"));
}

void report(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt would go on and wait for ever for the thread (the session bus's, say).
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        // This call does not return, so its own line stands in for Qt's message.
        endOutOfMemory(translations::translate("StartLimits", "a thread could not be started"));
    }
    if (saysTheDisplayIsGone(text)) {
        FrontListener::removeSocketNow();
    }
    const QString formatted = qFormatLogMessage(type, context, text);
    std::fputs(runtime::reportLines(formatted.toStdString()).c_str(), stderr);
    // After a fatal message Qt aborts once the handler returns.
    std::fflush(stderr);
}

}  // namespace

void installQtMessageReport() {
    qInstallMessageHandler(report);
}

}  // namespace quil::app
