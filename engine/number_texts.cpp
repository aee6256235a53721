#include "engine/number_texts.h"

#include "runtime/number_format.h"
#include "runtime/text_edit.h"

namespace quil::engine {

double textToNumber(std::string_view text, std::string_view separator) {
    // A shown result carries the user's separator, which may be neither "," nor ".".
    const std::string pointed = separator.empty() || separator == "."
                                    ? std::string(text)
                                    : runtime::replaceAll(text, separator, ".");
    return runtime::leadingNumber(runtime::replaceAll(pointed, ",", "."));
}

std::string numberToText(double value, std::string_view separator) {
    return runtime::generalText(value, separator);
}

std::string operandText(double value, std::string_view separator) {
    return runtime::replaceAll(numberToText(value, separator), ".", ",");
}

double roundForDisplay(double value, std::string_view separator) {
    return runtime::patternTextToDouble(runtime::patternText(value, separator), separator);
}

}  // namespace quil::engine
