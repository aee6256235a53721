// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/wording.h"

#include <QCoreApplication>

namespace quil::window {

std::string inTheUsersLanguage(const runtime::TranslatableText& text) {
    return QCoreApplication::translate(text.context, text.source).toStdString();
}

}  // namespace quil::window
