// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/qt_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quil::translations {

// Loads Qt's qtbase catalogue for the locale and installs it in the application, which is the
// translator's parent. When either step fails the translator is deleted at once, so nullptr leaves
// nothing behind.
QTranslator* installQtTranslations(QCoreApplication& application, const QLocale& locale,
                                   const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace quil::translations
