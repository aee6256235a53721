#include "app/instance/front_listener.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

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

}  // namespace

FrontListener::FrontListener(std::string socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), socket_(listenAt(socketPath_)) {
    if (!socket_.valid()) {
        if (!socketPath_.empty()) {
            reportNotListening(socketPath_, errno);
        }
        return;
    }
    notifier_ = new QSocketNotifier(socket_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FrontListener::acceptWaiting);
}

FrontListener::~FrontListener() {
    if (socket_.valid()) {
        notifier_->setEnabled(false);
        ::unlink(socketPath_.c_str());
    }
}

void FrontListener::acceptWaiting() {
    for (;;) {
        bool refused = false;
        UniqueFd fd = acceptFromSameUser(socket_.get(), refused);
        if (!fd.valid() && !refused) {
            return;
        }
        if (fd.valid() && hasRoomForAnother()) {
            auto* connection = new FrontConnection(std::move(fd), this);
            connect(connection, &FrontConnection::frontRequested, this,
                    &FrontListener::frontRequested);
        }
    }
}

bool FrontListener::hasRoomForAnother() const {
    return findChildren<FrontConnection*>(Qt::FindDirectChildrenOnly).size() < kMaxOpenConnections;
}

}  // namespace quil::app
