// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/runtime_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/report_text.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

// A runtime directory as it must be: the user's own, open to
// nobody else.
bool isPrivateDirectoryOfTheUser(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 07777) == 0700;
}

void reportMoved(const std::string& given, const std::string& used) {
    std::string line = translations::filledIn(
        translations::translate("RuntimeDirectory",
                                "sevrondale-quilnorth: the runtime directory %1 cannot be used: "
                                "the lock and the socket are in %2"),
        runtime::reportText(given));
    if (const auto at = line.find("%2"); at != std::string::npos) {
        line.replace(at, 2, runtime::reportText(used));
    }
    line += "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace

std::string runtimeDirectory() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given != nullptr && given[0] != '/') {
        ::unsetenv("XDG_RUNTIME_DIR");
        given = nullptr;
    }
    // Used by its bytes: Qt would read a name that is no UTF-8 as replacement characters and
    // put the lock and the socket in a new folder of that name.
    if (given != nullptr && isPrivateDirectoryOfTheUser(given)) {
        return given;
    }
    const std::string used =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    struct stat status {};
    if (given != nullptr && ::stat(given, &status) == 0 && !used.empty() && used != given) {
        reportMoved(given, used);
    }
    return used;
}

}  // namespace quil::app
