// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <pthread.h>

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

class QWindow;

namespace quil::app {

// How long a start may take to show its window. A start takes well under a second; this leaves
// room for a loaded machine and a slow display, never for a library that waits for ever.
inline constexpr std::chrono::seconds kStartDeadline{20};

// The parts of a start that may be held up inside a library, in their order.
enum class StartStep {
    OpeningTheDisplay,  // Qt's application object: the display, its authority, the input method,
                        // the session manager, D-Bus
    ShowingTheWindow,   // the window, its first place and its socket, until the window is exposed
};

// Ends a start that has not shown its window by the deadline: an input method, session manager
// or bus that accepts a connection and never answers, or an X authority file that is a FIFO, holds
// the start inside Qt while it holds the single-instance lock. Then one line on stderr says which
// step it was held up in and, where it can tell, what it waits on, and the program ends with
// status 1. Watches from its construction until the window is exposed or it goes.
class StartWatch : public QObject {
  public:
    explicit StartWatch(std::chrono::milliseconds deadline = kStartDeadline);
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;
    ~StartWatch() override;

    void enter(StartStep step);
    // From now on the watch ends once the window is exposed.
    void awaitExposureOf(QWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stop();
    static void* watch(void* self);
    [[noreturn]] void giveUp() const;

    // Worded in the user's language at the start: the watching thread must not use Qt.
    std::string heldUp_;
    std::string steps_[2];
    std::string waitsOn_;

    std::atomic<StartStep> step_ = StartStep::OpeningTheDisplay;
    pid_t mainThread_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool done_ = false;
    std::chrono::steady_clock::time_point deadline_;
    pthread_t thread_{};
    bool running_ = false;
};

}  // namespace quil::app
