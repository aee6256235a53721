// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "engine/number_format.h"

namespace quil::engine {

// The calculator's own texts use "," as the decimal separator; shown results use the user's
// separator. These, with numberToText (engine/number_format.h), are the only places where texts
// and doubles meet. textToNumber reads both "," and the user's separator as the decimal point,
// so a shown result reads back as itself.
double textToNumber(std::string_view text, std::string_view separator);
std::string operandText(double value, std::string_view separator);
double roundForDisplay(double value, std::string_view separator);

}  // namespace quil::engine
