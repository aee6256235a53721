#include "app/close_signals.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace quil::app {

namespace {

sigset_t closeSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

bool CloseSignals::block() {
    const sigset_t set = closeSignalSet();
    return pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0;
}

CloseSignals::CloseSignals(QObject* parent) : QObject(parent) {
    const sigset_t set = closeSignalSet();
    fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseSignals::readSignal);
}

CloseSignals::~CloseSignals() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void CloseSignals::readSignal() {
    signalfd_siginfo info{};
    bool any = false;
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        any = true;
    }
    if (any) {
        emit closeRequested();
    }
}

}  // namespace quil::app
