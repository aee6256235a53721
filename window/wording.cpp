/*
 * Looks up context and source through Qt; an untranslated text comes back as its source.
 */
#include "window/wording.h"

#include <QCoreApplication>

namespace quil::window {

std::string inTheUsersLanguage(const runtime::TranslatableText& text) {
    return QCoreApplication::translate(text.context, text.source).toStdString();
}

}  // namespace quil::window
