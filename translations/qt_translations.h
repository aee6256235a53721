// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;
class QLocale;
class QString;
class QTranslator;

namespace quil::translations {

// Installs Qt's own translations for the locale from the folder, so that what Qt draws itself,
// the text menu and the message box's button, reads in the user's language. Returns the
// translator, owned by the application, or nullptr when the folder has none for the locale.
QTranslator* installQtTranslations(QCoreApplication& application, const QLocale& locale,
                                   const QString& folder);

}  // namespace quil::translations
