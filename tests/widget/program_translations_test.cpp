// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <string>

#include "translations/program_translations.h"

namespace quil::translations::test {
namespace {

// Checks how the program's catalogues install for a locale, how a value is filled into a text, and
// whether the .ts files keep up with the sources. The install tests work on the one application
// object of the test run, so a translator that a case installs is deleted before the next case
// looks anything up. The coverage test runs lupdate on a copy of each .ts file and compares the
// outcome with the original.
const QString kCatalogues = QStringLiteral(QUIL_CATALOGUE_DIR);

QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

TEST(ProgramTranslationsTest, ThePolishCatalogueLoadsForPolishLocalesOnly) {
    const struct {
        const char* locale;
        const char* translation;  // nullptr: no catalogue is loaded
    } cases[] = {
        {"pl_PL", "Dzielenie"}, {"pl", "Dzielenie"}, {"en_US", nullptr},
        {"de_DE", nullptr},     {"C", nullptr},
    };
    // "pl_PL" and plain "pl" must both find the Polish catalogue. For the other locales the
    // install returns nullptr and the lookup gives back its source text, "Divide".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator* translator = installProgramTranslations(
            *QCoreApplication::instance(), QLocale(QString::fromLatin1(c.locale)), kCatalogues);
        EXPECT_EQ(translator != nullptr, c.translation != nullptr);
        EXPECT_EQ(translated("Keys", "Divide"), c.translation ? c.translation : "Divide");
        // A QTranslator takes itself out of the application when it is destroyed, so the lookup
        // below reads the source text again. Deleting nullptr does nothing.
        delete translator;
        EXPECT_EQ(translated("Keys", "Divide"), "Divide");
    }
}

TEST(ProgramTranslationsTest, WithoutTheCatalogueNothingIsInstalled) {
    // The locale is one that does have a catalogue, so the empty folder is what makes the install
    // fail here.
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(installProgramTranslations(*QCoreApplication::instance(),
                                         QLocale(QStringLiteral("pl_PL")), empty.path()),
              nullptr);
    EXPECT_EQ(translated("Keys", "Divide"), "Divide");
}

TEST(ProgramTranslationsTest, FilledInPutsTheValueInPlaceOfItsMark) {
    EXPECT_EQ(filledIn("nieznana opcja „%1”", "--x"), "nieznana opcja „--x”");
    // A text without the mark comes back unchanged and the value is dropped.
    EXPECT_EQ(filledIn("no mark", "--x"), "no mark");
}

// The sources of the messages in a .ts file that have no translation, one a line.
std::string untranslated(const QString& catalogue) {
    // Static, so the pattern is compiled once for all the calls. As [^<]* cannot run past a tag, a
    // match stays within one source element.
    static const QRegularExpression unfinished(
        QStringLiteral("<source>([^<]*)</source>\\s*<translation type=\"unfinished\">"));
    std::string sources;
    for (const QRegularExpressionMatch& match : unfinished.globalMatch(catalogue)) {
        sources += match.captured(1).toStdString() + "\n";
    }
    return sources;
}

// lupdate run over the sources finds nothing new, nothing gone and nothing left untranslated in
// any catalogue of the repository.
TEST(ProgramTranslationsTest, EveryCatalogueCoversEveryTextOfTheSources) {
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir sources(QStringLiteral(QUIL_SOURCE_DIR "/translations"));
    const QStringList catalogues = sources.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // Without this check an empty folder would pass, as the loop would then compare nothing.
    ASSERT_FALSE(catalogues.isEmpty());
    for (const QString& name : catalogues) {
        SCOPED_TRACE(name.toStdString());
        const QString source = sources.filePath(name);
        const QString copy = work.filePath(name);
        ASSERT_TRUE(QFile::copy(source, copy));
        // A source tree may be read-only; lupdate writes the copy.
        ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        QProcess lupdate;
        // Error output joins the normal output, so the failure message below can show both.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The arguments of the build's quil_translations_lupdate, "|" between them.
        QStringList arguments = QStringLiteral(QUIL_LUPDATE_ARGUMENTS).split(QLatin1Char('|'));
        // lupdate writes to the file named after -ts, which is the copy; the source tree stays as
        // it was.
        arguments << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(QUIL_LUPDATE), arguments);
        // False both when lupdate could not start and when it has not ended after 60000 ms, one
        // minute.
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
        QFile before(source);
        QFile after(copy);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        const QString updated = QString::fromUtf8(after.readAll());
        // Compared inside EXPECT_TRUE, so a failure prints the hint and not two whole catalogues.
        EXPECT_TRUE(updated == QString::fromUtf8(before.readAll()))
            << "the sources have texts the catalogue lacks or it has texts they lost: build the "
               "target quil_translations_lupdate";
        // A mismatch names the untranslated sources, one a line.
        EXPECT_EQ(untranslated(updated), "");
    }
}

}  // namespace
}  // namespace quil::translations::test
