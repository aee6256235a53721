// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_open_guard.h"

#include <cstdio>
#include <cstdlib>

#include "app/display_failure.h"

namespace quil::app {

DisplayOpenGuard* DisplayOpenGuard::active_ = nullptr;

DisplayOpenGuard::DisplayOpenGuard() {
    active_ = this;
    previous_ = qInstallMessageHandler(&DisplayOpenGuard::handle);
}

DisplayOpenGuard::~DisplayOpenGuard() {
    release();
}

void DisplayOpenGuard::release() {
    if (active_ != this) {
        return;
    }
    qInstallMessageHandler(previous_);
    active_ = nullptr;
    for (const HeldMessage& message : held_) {
        if (tellsOfAFailedPlatform(message.text.toStdString())) {
            continue;
        }
        // A message without a category keeps none: an empty one would be printed as ": ".
        const QMessageLogContext context(
            nullptr, 0, nullptr,
            message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held_.clear();
}

void DisplayOpenGuard::handle(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    if (type == QtFatalMsg) {
        active_->fail(text);
    }
    active_->held_.push_back(
        {type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

void DisplayOpenGuard::fail(const QString& fatalText) const {
    std::vector<std::string> messages;
    for (const HeldMessage& message : held_) {
        messages.push_back(message.text.toStdString());
    }
    // Added last, because displayFailureLine() takes its fallback from the last message.
    messages.push_back(fatalText.toStdString());
    const std::string line = displayFailureLine(messages, qgetenv("WAYLAND_DISPLAY").toStdString());
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Qt is half built at this point: nothing of it may run any more.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace quil::app
