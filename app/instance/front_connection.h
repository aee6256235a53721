// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <string>

#include "app/instance/unique_fd.h"

class QSocketNotifier;

namespace quil::app {

// One accepted connection on the front socket. It reads until a line is whole, reports a valid
// request, and closes; a peer that sends anything else, more than a request can hold, ends before
// the newline or has not sent a whole line within a second start's own timeout (250 ms) is
// dropped without a word.
class FrontConnection : public QObject {
    Q_OBJECT

  public:
    FrontConnection(UniqueFd fd, QObject* parent);

  signals:
    void frontRequested(const QByteArray& startupId);

  private:
    void readAvailable();
    void finish();

    UniqueFd fd_;
    QSocketNotifier* notifier_ = nullptr;
    std::string received_;
};

}  // namespace quil::app
