#pragma once

#include <string>
#include <string_view>

namespace quil::engine {

// The calculator's own texts use "," as the decimal separator; shown results use the user's
// separator. These are the only places where texts and doubles meet.
double textToNumber(std::string_view text);
std::string numberToText(double value, std::string_view separator);
std::string operandText(double value, std::string_view separator);
double roundForDisplay(double value, std::string_view separator);

}  // namespace quil::engine
