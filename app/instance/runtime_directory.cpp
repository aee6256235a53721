/*
 * Asks Qt for the runtime location once an unusable XDG_RUNTIME_DIR is out of the environment.
 */
#include "app/instance/runtime_directory.h"

#include <QStandardPaths>
#include <QString>
#include <cstdlib>

namespace quil::app {

std::string runtimeDirectory() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    // An empty value is dropped too: its first character is the terminating null.
    if (given != nullptr && given[0] != '/') {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
}

}  // namespace quil::app
