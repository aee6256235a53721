// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace quil::app {

// Kept around the construction of the application object. Qt ends a program that it cannot give
// a display with a fatal message and an abort; under the guard that becomes one line on stderr
// saying why, and exit status 1. What Qt logs meanwhile is held back and, once the display is
// open, passed on as usual, but for the failures of platforms Qt tried before the one that
// opened.
class DisplayOpenGuard {
  public:
    DisplayOpenGuard();
    DisplayOpenGuard(const DisplayOpenGuard&) = delete;
    DisplayOpenGuard& operator=(const DisplayOpenGuard&) = delete;
    ~DisplayOpenGuard();

    // The display is open: Qt's messages go their usual way again.
    void release();

  private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void fail(const QString& fatalText) const;

    // Qt takes a plain function as its message handler, so the guard it reports to is found here.
    static DisplayOpenGuard* active_;

    QtMessageHandler previous_ = nullptr;
    std::vector<HeldMessage> held_;
};

}  // namespace quil::app
