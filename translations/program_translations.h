// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

class QCoreApplication;
class QLocale;
class QString;
class QTranslator;

namespace quil::translations {

// The folder of the program's own catalogues, among the resources built into the program.
QString catalogueFolder();

// Installs the program's own catalogue for the locale from the folder, so that what the window
// shows and says reads in the user's language. Returns the translator, owned by the application,
// or nullptr when the folder has none for the locale; then nothing is loaded.
QTranslator* installProgramTranslations(QCoreApplication& application, const QLocale& locale,
                                        const QString& folder);

// One of the program's own texts in the user's language, for what is said on the terminal: the
// catalogue for the system locale is read on the spot, so the text comes out translated before the
// application object exists, while it is being built and after. The source text, in UTF-8, when
// the catalogue has no translation.
std::string translate(const char* context, const char* source);

// The text with the value put in place of its "%1".
std::string filledIn(std::string text, std::string_view value);

}  // namespace quil::translations
