// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/close_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>

namespace quil::app {

namespace {

constexpr std::array<int, 3> kCloseSignals = {SIGTERM, SIGINT, SIGHUP};

// The default action, taken at once: the signal is blocked while its handler runs, and ends
// the program as soon as the handler returns.
void endAtOnce(int signalNumber) {
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

}  // namespace

std::atomic<int> CloseSignals::writeEnd_{-1};
std::atomic<bool> CloseSignals::pending_{false};

bool CloseSignals::install() {
    struct sigaction action {};
    action.sa_handler = &CloseSignals::handle;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    bool installed = true;
    for (const int signalNumber : kCloseSignals) {
        // The sigaction() call stands left of "&&", so a failure for one signal doesn't stop the
        // later ones from being tried.
        installed = ::sigaction(signalNumber, &action, nullptr) == 0 && installed;
    }
    return installed;
}

// Runs in whichever thread the signal reaches: async-signal-safe calls only.
void CloseSignals::handle(int signalNumber) {
    const int fd = writeEnd_.load();
    // The descriptor is tested first, so a signal that comes before listen() leaves pending_
    // untouched.
    if (fd < 0 || pending_.exchange(true)) {
        endAtOnce(signalNumber);
        return;
    }
    const char byte = static_cast<char>(signalNumber);
    if (::write(fd, &byte, 1) != 1) {
        endAtOnce(signalNumber);
    }
}

CloseSignals::CloseSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeFd_ = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseSignals::readSignal);
}

CloseSignals::~CloseSignals() {
    // Withdrawn before the descriptors are closed: a handler that starts after this finds -1.
    writeEnd_.store(-1);
    pending_.store(false);
    if (readEnd_ >= 0) {
        ::close(readEnd_);
        ::close(writeFd_);
    }
}

void CloseSignals::listen() {
    if (writeFd_ >= 0) {
        writeEnd_.store(writeFd_);
    }
}

void CloseSignals::readSignal() {
    char bytes[16];
    bool any = false;
    while (::read(readEnd_, bytes, sizeof bytes) > 0) {
        any = true;
    }
    if (any) {
        emit closeRequested();
    }
}

}  // namespace quil::app
