// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_watch.h"

#include <unistd.h>

#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/held_up_wait.h"
#include "app/start_limits.h"
#include "runtime/report_text.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

// Runs a second thread that ends the program if the window is not exposed by the deadline. The
// constructor prepares the texts and starts the thread, which sleeps on a condition variable while
// the main thread records its step with enter. Exposure or the destructor calls stop, which sets
// done_, wakes the thread and joins it; a timeout leads to giveUp instead.
constexpr std::size_t kWatchStack = 128 * 1024;

}  // namespace

// Construct it on the main thread, whose id is kept for giveUp. The deadline is rounded up in the
// text: 1500 ms reads as 2 seconds.
StartWatch::StartWatch(std::chrono::milliseconds deadline)
    : heldUp_(translations::filledIn(
          translations::translate(
              "StartWatch",
              "sevrondale-quilnorth: the window was not shown within %1 seconds; the start was "
              "held up "),
          std::to_string(std::chrono::ceil<std::chrono::seconds>(deadline).count()))),
      steps_{translations::translate("StartWatch", "while it opened the display"),
             translations::translate("StartWatch", "while it showed its window")},
      waitsOn_(translations::translate("StartWatch", ", waiting on ")),
      mainThread_(::gettid()),
      deadline_(std::chrono::steady_clock::now() + deadline) {
    // A small stack: the watch must not take the address space that Qt's own threads need.
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setstacksize(&attributes, kWatchStack);
    running_ = ::pthread_create(&thread_, &attributes, &StartWatch::watch, this) == 0;
    ::pthread_attr_destroy(&attributes);
    if (!running_) {
        endOutOfMemory(translations::translate("StartLimits", "a thread could not be started"));
    }
}

StartWatch::~StartWatch() {
    stop();
}

void StartWatch::enter(StartStep step) {
    step_ = step;
}

void StartWatch::awaitExposureOf(QWindow& window) {
    window.installEventFilter(this);
    // A window already exposed may send no further event. The filter stays, but a repeated stop
    // finds running_ false and joins nothing.
    if (window.isExposed()) {
        stop();
    }
}

bool StartWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        stop();
    }
    return false;
}

void StartWatch::stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    stopped_.notify_all();
    // The join comes after the mutex is released, because the thread must take it again to leave
    // its wait.
    if (running_) {
        ::pthread_join(thread_, nullptr);
        running_ = false;
    }
}

void* StartWatch::watch(void* self) {
    auto& watch = *static_cast<StartWatch*>(self);
    std::unique_lock<std::mutex> lock(watch.mutex_);
    // The predicate covers spurious wakeups and a done_ set before the wait began.
    if (!watch.stopped_.wait_until(lock, watch.deadline_, [&watch] { return watch.done_; })) {
        watch.giveUp();
    }
    return nullptr;
}

void StartWatch::giveUp() const {
    std::string what = describeWaitOfThread(mainThread_);
    if (what.empty()) {
        what = describeWaitOfDBusThread();
    }
    // StartStep's values index steps_, so both must keep the same order.
    std::string line = heldUp_ + steps_[static_cast<int>(step_.load())];
    if (!what.empty()) {
        line += waitsOn_ + runtime::reportText(what);
    }
    line += "\n";
    // The main thread is stuck where it is: nothing of Qt or of the exit handlers may run.
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace quil::app
