// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace quil::runtime {

// A text of the program's own that a library without Qt hands to its caller, who shows it in the
// user's language: the catalogue's translation of source in context, or source itself, the
// English, where the catalogue has none. Each is written with translatable(), which lupdate reads
// as it reads QT_TRANSLATE_NOOP, so that the catalogue holds every one of them.
struct TranslatableText {
    const char* context = "";
    const char* source = "";
};

constexpr TranslatableText translatable(const char* context, const char* source) {
    return {context, source};
}

// How the caller words such a text: in the user's language, from its catalogue.
using Wording = std::function<std::string(const TranslatableText&)>;

// The English source itself, for a caller without a catalogue.
inline std::string inEnglish(const TranslatableText& text) {
    return text.source;
}

}  // namespace quil::runtime
