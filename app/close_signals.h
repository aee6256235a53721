// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <atomic>

class QSocketNotifier;

namespace quil::app {

// Turns SIGTERM, SIGINT and SIGHUP into closeRequested() on the event loop, so that a logout or
// a kill closes the window the same way as its close picture. Until listen() (and again once
// this object is gone), and for any signal after the first, a signal has its default action: it
// ends the program at once, so that no start that hangs can outlast it.
class CloseSignals : public QObject {
    Q_OBJECT

  public:
    // Installs the handler of the three signals, which every thread shares: call it first
    // thing in main. Returns false when it could not be installed.
    static bool install();

    // When no pipe can be had, the signals keep ending the program at once.
    explicit CloseSignals(QObject* parent = nullptr);
    ~CloseSignals() override;

    // From here on the signals come as closeRequested() once the event loop runs; a signal that
    // comes before is kept for it. Call it once nothing is left that could hang before the loop:
    // right after the window is shown, before the socket lets a second start find this one.
    void listen();

  signals:
    void closeRequested();

  private:
    static void handle(int signalNumber);
    void readSignal();

    // The pipe's writing end while the event loop answers the signals, else -1. The handler
    // takes no argument, so it is found here.
    static std::atomic<int> writeEnd_;
    static std::atomic<bool> pending_;

    int readEnd_ = -1;
    int writeFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quil::app
