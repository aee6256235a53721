// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/program_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quil::translations {

namespace {

// Finds the program's catalogue in two ways that share one loader: installed in the application
// for its whole run, or read into a short-lived translator for a single text.
const QString kCatalogue = QStringLiteral("sevrondale-quilnorth");

// For pl_PL the names tried include sevrondale-quilnorth_pl_PL and the shorter
// sevrondale-quilnorth_pl, so one Polish file serves both locales.
bool loadCatalogue(QTranslator& translator, const QLocale& locale, const QString& folder) {
    return translator.load(locale, kCatalogue, QStringLiteral("_"), folder);
}

}  // namespace

QString catalogueFolder() {
    return QStringLiteral(":/sevrondale-quilnorth/translations");
}

QTranslator* installProgramTranslations(QCoreApplication& application, const QLocale& locale,
                                        const QString& folder) {
    auto* translator = new QTranslator(&application);
    // The install is tried only after a successful load; if either fails, the translator is
    // deleted here and not left with the application.
    if (!loadCatalogue(*translator, locale, folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

std::string translate(const char* context, const char* source) {
    QTranslator translator;
    if (loadCatalogue(translator, QLocale::system(), catalogueFolder())) {
        const QString text = translator.translate(context, source);
        // QTranslator gives an empty string for a text it does not have.
        if (!text.isEmpty()) {
            return text.toStdString();
        }
    }
    return source;
}

std::string filledIn(std::string text, std::string_view value) {
    // Only the first mark is replaced, and the inserted value is not searched again, so a value
    // that itself holds "%1" stays as given.
    if (const auto at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

}  // namespace quil::translations
