#pragma once

#include <QObject>

class QSocketNotifier;

namespace quil::app {

// Turns SIGTERM, SIGINT and SIGHUP into closeRequested() on the event loop, read from a
// signalfd, so that a logout or a kill closes the window the same way as its close picture.
class CloseSignals : public QObject {
    Q_OBJECT

  public:
    // Blocks the three signals in the calling thread and in every thread started after it:
    // call it first thing in main. Returns false when they could not be blocked.
    static bool block();

    // Needs the signals blocked. When no signalfd can be had, the signals are unblocked again
    // and keep their default action.
    explicit CloseSignals(QObject* parent = nullptr);
    ~CloseSignals() override;

  signals:
    void closeRequested();

  private:
    void readSignal();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quil::app
