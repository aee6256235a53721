#include "app/single_instance.h"

#include <QStandardPaths>
#include <QString>

namespace quil::app {

namespace {

constexpr int kWaitMilliseconds = 100;

}  // namespace

SingleInstance::SingleInstance() {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty()) {
        return;
    }
    lock_ = std::make_unique<QLockFile>(directory + QStringLiteral("/sevrondale-quilnorth.lock"));
    // Only a lock whose process is gone counts as stale, however old it is.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(kWaitMilliseconds) && lock_->error() == QLockFile::LockFailedError) {
        check_ = InstanceCheck::AlreadyRunning;
    }
}

}  // namespace quil::app
