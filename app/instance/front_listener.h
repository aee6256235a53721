// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <string>

#include "app/instance/unique_fd.h"

class QSocketNotifier;

namespace quil::app {

// The running calculator's end of the front socket: it emits frontRequested() for every valid
// request a second start of the same user sends. Connections from other users are closed at once;
// at most kMaxOpenConnections are read at a time, and more are closed unread.
class FrontListener : public QObject {
    Q_OBJECT

  public:
    static constexpr qsizetype kMaxOpenConnections = 16;

    // Only the holder of the single-instance lock may listen: see listenAt(). Where it cannot,
    // one line on stderr says so; an empty path listens nowhere, silently.
    explicit FrontListener(std::string socketPath, QObject* parent = nullptr);
    // Removes the socket, as an exit() does while it lives.
    ~FrontListener() override;

    // Removes the socket of the listener that lives, if any: for an end that runs no exit
    // handler. Async-signal-safe.
    static void removeSocketNow();

    bool listening() const { return socket_.valid(); }

  signals:
    void frontRequested(const QByteArray& startupId);

  private:
    void acceptWaiting();
    bool hasRoomForAnother() const;

    std::string socketPath_;
    UniqueFd socket_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quil::app
