// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_connection.h"

#include <sys/socket.h>

#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>
#include <chrono>

#include "app/instance/front_message.h"
#include "app/instance/front_request.h"

namespace quil::app {

namespace {

// A second start sends its line at once and gives up after kFrontRequestTimeout; a connection
// still without a whole line by then holds a slot that a real request may need.
constexpr std::chrono::milliseconds kPatience = kFrontRequestTimeout;

}  // namespace

FrontConnection::FrontConnection(UniqueFd fd, QObject* parent)
    : QObject(parent), fd_(std::move(fd)) {
    notifier_ = new QSocketNotifier(fd_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FrontConnection::readAvailable);
    QTimer::singleShot(kPatience, this, &FrontConnection::finish);
}

void FrontConnection::readAvailable() {
    std::array<char, kMaxFrontRequest + 1> buffer{};
    const ssize_t got = ::recv(fd_.get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (got > 0) {
        received_.append(buffer.data(), static_cast<std::size_t>(got));
    }
    const std::size_t newline = received_.find('\n');
    if (got > 0 && newline == std::string::npos && received_.size() < kMaxFrontRequest) {
        return;
    }
    if (newline != std::string::npos && newline + 1 == received_.size()) {
        if (const auto startupId = parseFrontRequest(received_)) {
            emit frontRequested(QByteArray::fromStdString(*startupId));
        }
    }
    finish();
}

void FrontConnection::finish() {
    if (!fd_.valid()) {
        return;
    }
    notifier_->setEnabled(false);
    fd_.reset();
    deleteLater();
}

}  // namespace quil::app
