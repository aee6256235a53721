// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include "translations/qt_translations.h"

namespace quil::translations::test {
namespace {

// Checks that Qt's own texts change with an installed qtbase catalogue and stay as they are
// without one. Lookups go through the application object, which the tests share, so each installed
// translator is deleted before the next case. The first test needs Qt's catalogues on the machine
// and skips itself where they are absent; the second does not.
QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Debian's qt6-translations-l10n puts them here.
QString installedTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

TEST(QtTranslationsTest, QtsOwnTextsReadInTheLocalesLanguage) {
    for (const char* catalogue : {"qtbase_pl.qm", "qtbase_de.qm"}) {
        // One missing catalogue skips the whole test, as the cases below need both languages.
        if (!QFileInfo::exists(installedTranslations() + QLatin1Char('/') +
                               QLatin1String(catalogue))) {
            GTEST_SKIP() << "needs qt6-translations-l10n (" << catalogue << ")";
        }
    }
    const struct {
        const char* locale;
        const char* context;
        const char* text;
        const char* translation;
    } cases[] = {
        {"pl_PL", "QLineEdit", "&Copy", "S&kopiuj"},
        {"pl_PL", "QLineEdit", "Select All", "Zaznacz wszystko"},
        {"de_DE", "QLineEdit", "&Copy", "&Kopieren"},
        {"de_DE", "QPlatformTheme", "Cancel", "Abbrechen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        QTranslator* translator =
            installQtTranslations(*QCoreApplication::instance(),
                                  QLocale(QString::fromLatin1(c.locale)), installedTranslations());
        // An assertion that ends the test at once, since the lookups below mean nothing without a
        // translator.
        ASSERT_NE(translator, nullptr);
        EXPECT_EQ(translated(c.context, c.text).toStdString(), c.translation);
        delete translator;
        // Deleting the translator uninstalled it, so the source text is back, "&Copy" with its
        // ampersand in the first place.
        EXPECT_EQ(translated(c.context, c.text).toStdString(), c.text);
    }
}

TEST(QtTranslationsTest, WithoutTranslationsQtKeepsItsOwnTexts) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The first two cases vary the folder and keep a locale Qt has texts for; the third takes the
    // real folder and varies the locale. That one expects nullptr whether or not Qt's catalogues
    // are installed.
    const struct {
        const char* what;
        QString locale;
        QString folder;
    } cases[] = {
        {"nothing installed", QStringLiteral("pl_PL"), empty.path()},
        {"no such folder", QStringLiteral("pl_PL"), empty.filePath(QStringLiteral("missing"))},
        {"a language Qt has no texts for", QStringLiteral("C"), installedTranslations()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(installQtTranslations(*QCoreApplication::instance(), QLocale(c.locale), c.folder),
                  nullptr);
        EXPECT_EQ(translated("QLineEdit", "&Copy"), "&Copy");
    }
}

}  // namespace
}  // namespace quil::translations::test
