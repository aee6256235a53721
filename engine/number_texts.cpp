// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_texts.h"

#include "engine/number_format.h"
#include "engine/text_edit.h"

namespace quil::engine {

double textToNumber(std::string_view text, std::string_view separator) {
    // A shown result carries the user's separator, which may be neither "," nor ".".
    const std::string pointed = separator.empty() || separator == "."
                                    ? std::string(text)
                                    : replaceAll(text, separator, ".");
    return leadingNumber(replaceAll(pointed, ",", "."));
}

std::string operandText(double value, std::string_view separator) {
    return replaceAll(numberToText(value, separator), ".", ",");
}

double roundForDisplay(double value, std::string_view separator) {
    return patternTextToDouble(patternText(value, separator), separator);
}

}  // namespace quil::engine
