#include "app/start_watch.h"

#include <unistd.h>

#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/held_up_wait.h"
#include "runtime/report_text.h"
#include "translations/program_translations.h"

namespace quil::app {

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
      mainThread_(::gettid()) {
    thread_ = std::thread(&StartWatch::watch, this, std::chrono::steady_clock::now() + deadline);
}

StartWatch::~StartWatch() {
    stop();
}

void StartWatch::enter(StartStep step) {
    step_ = step;
}

void StartWatch::awaitExposureOf(QWindow& window) {
    window.installEventFilter(this);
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
    if (thread_.joinable()) {
        thread_.join();
    }
}

void StartWatch::watch(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!stopped_.wait_until(lock, deadline, [this] { return done_; })) {
        giveUp();
    }
}

void StartWatch::giveUp() const {
    std::string what = describeWaitOfThread(mainThread_);
    if (what.empty()) {
        what = describeWaitOfDBusThread();
    }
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
