// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <string_view>

#include "translations/program_translations.h"

namespace quil::window::test {

// Holds the program's translations for one locale as long as the object lives. English needs no
// catalogue and is ready at once; another locale is ready only if a translator was returned. The
// application object must already exist, as its instance is dereferenced.
ProgramLanguage::ProgramLanguage(const char* locale) {
    if (std::string_view(locale) == "en") {
        ready_ = true;
        return;
    }
    translator_ = translations::installProgramTranslations(*QCoreApplication::instance(),
                                                           QLocale(QString::fromLatin1(locale)),
                                                           QStringLiteral(QUIL_CATALOGUE_DIR));
    ready_ = translator_ != nullptr;
}

ProgramLanguage::~ProgramLanguage() {
    delete translator_;
}

}  // namespace quil::window::test
