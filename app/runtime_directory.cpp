/*
 * Gives Qt's runtime location as bytes in the encoding Qt uses for file names.
 */
#include "app/runtime_directory.h"

#include <QFile>
#include <QStandardPaths>

namespace quil::app {

std::string runtimeDirectory() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .toStdString();
}

}  // namespace quil::app
