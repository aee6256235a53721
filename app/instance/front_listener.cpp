// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_listener.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "app/instance/front_connection.h"
#include "app/instance/front_socket.h"
#include "runtime/report_text.h"
#include "runtime/system_reason.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

void reportNotListening(const std::string& path, int error) {
    const std::string reason =
        error == ENAMETOOLONG
            ? translations::translate("FrontListener", "the path is too long for a socket address")
            : runtime::systemReason(error);
    const std::string line =
        translations::translate(
            "FrontListener",
            "sevrondale-quilnorth: a second start cannot bring this window to the front: ") +
        runtime::reportText(path) + ": " + reason + "\n";
    std::fputs(line.c_str(), stderr);
}

// The path of the socket that an exit() removes. An exit handler takes no argument, so this one
// pointer has to live outside every object.
const std::string*& socketToRemove() {
    static const std::string* path = nullptr;
    return path;
}

void removeSocketAtExit() {
    if (const std::string* path = socketToRemove()) {
        ::unlink(path->c_str());
    }
}

// Qt ends the program through exit() when its connection to the display breaks: the socket goes
// then too, and a later start finds no leftover to try.
void removeSocketOnExit(const std::string& path) {
    // A static, so the exit handler is registered once however many listeners are made; the
    // pointer is set anew for each one that listens.
    static const bool registered = std::atexit(removeSocketAtExit) == 0;
    if (registered) {
        socketToRemove() = &path;
    }
}

}  // namespace

// listenAt() reads the member and not the parameter, which has been moved from by then. This
// relies on socketPath_ being declared before socket_ in the class, since members are initialised
// in that order.
FrontListener::FrontListener(std::string socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), socket_(listenAt(socketPath_)) {
    if (!socket_.valid()) {
        if (!socketPath_.empty()) {
            reportNotListening(socketPath_, errno);
        }
        return;
    }
    removeSocketOnExit(socketPath_);
    notifier_ = new QSocketNotifier(socket_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FrontListener::acceptWaiting);
}

FrontListener::~FrontListener() {
    if (socket_.valid()) {
        notifier_->setEnabled(false);
        // The pointer refers to this object's own member, so it must not outlive it. It is left
        // alone when a later listener has put its path there.
        if (socketToRemove() == &socketPath_) {
            socketToRemove() = nullptr;
        }
        ::unlink(socketPath_.c_str());
    }
}

void FrontListener::removeSocketNow() {
    removeSocketAtExit();
}

void FrontListener::acceptWaiting() {
    for (;;) {
        bool refused = false;
        UniqueFd fd = acceptFromSameUser(socket_.get(), refused);
        // No descriptor and no refusal ends the round. After a refused peer the loop goes on, so
        // that a connection from another user doesn't hold up those queued behind it.
        if (!fd.valid() && !refused) {
            return;
        }
        if (fd.valid() && hasRoomForAnother()) {
            // Being a child of this listener is what makes the connection count in
            // hasRoomForAnother().
            auto* connection = new FrontConnection(std::move(fd), this);
            connect(connection, &FrontConnection::frontRequested, this,
                    &FrontListener::frontRequested);
        }
    }
}

bool FrontListener::hasRoomForAnother() const {
    // With 15 children one more is taken, with 16 none. A finished connection still counts until
    // its deleteLater() has run.
    return findChildren<FrontConnection*>(Qt::FindDirectChildrenOnly).size() < kMaxOpenConnections;
}

}  // namespace quil::app
