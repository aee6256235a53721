/*
 * Converts between texts and doubles by fitting the decimal separator to what the runtime's number
 * functions take.
 */
#include "engine/number_texts.h"

#include "runtime/number_format.h"
#include "runtime/text_edit.h"

namespace quil::engine {

double textToNumber(std::string_view text) {
    return runtime::leadingNumber(runtime::replaceAll(text, ",", "."));
}

std::string numberToText(double value, std::string_view separator) {
    return runtime::generalText(value, separator);
}

std::string operandText(double value, std::string_view separator) {
    return runtime::replaceAll(numberToText(value, separator), ".", ",");
}

double roundForDisplay(double value, std::string_view separator) {
    // Rounds by formatting the value and reading it back, so both calls must get the same
    // separator.
    return runtime::patternTextToDouble(runtime::patternText(value, separator), separator);
}

}  // namespace quil::engine
