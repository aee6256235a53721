// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text_edit.h"

namespace quil::engine {

namespace {

// Compares with the ASCII range directly, so the locale has no say and bytes of a UTF-8 sequence
// are not digits.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns its starting position when no digit is there; leadingNumber compares the two positions
// to learn whether a part was present.
std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// Roughly the decimal exponent of an unsigned number text (saturated); only tells a number
// too large for a double from one too small.
long long magnitudeOf(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        for (char c : digits) {
            // Capped at every step, so an exponent of hundreds of digits cannot overflow the
            // integer.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    // Leading zeros do not count: "0012e400" has two whole digits that matter, which gives 402.
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        return exponent + static_cast<long long>(whole.size() - firstWhole);
    }
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    // Zeros after the point lower the magnitude: "0.001e-400" gives -402. This relies on a digit
    // other than 0 being there; a number of zeros alone is not out of range, so readUnsigned does
    // not ask about one.
    return exponent - static_cast<long long>(firstFraction);
}

double readUnsigned(std::string_view number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // from_chars reports too large and too small with the same error and leaves the value
    // untouched, so the magnitude of the text has to decide between infinity and zero.
    if (error == std::errc::result_out_of_range) {
        return magnitudeOf(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return error == std::errc{} ? value : 0.0;
}

// A number as digits with the point after the first one: 1250 is "125" with exponent 3.
struct Scientific {
    bool negative = false;
    std::string digits;  // significant digits, no trailing zeros
    int exponent = 0;    // decimal exponent of the first digit
};

// Expects a finite value, since the text of an infinity or NaN has no exponent to find;
// numberToText deals with those and with zero first. A precision of 14 counts the digits after the
// point, which makes 15 significant ones.
Scientific toScientific(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), result.ptr - buffer.data());
    Scientific out;
    std::size_t at = 0;
    if (text[at] == '-') {
        out.negative = true;
        ++at;
    }
    const std::size_t e = text.find('e');
    for (std::size_t i = at; i < e; ++i) {
        if (text[i] != '.') {
            out.digits += text[i];
        }
    }
    // At least one digit stays, because both output forms need a first digit.
    while (out.digits.size() > 1 && out.digits.back() == '0') {
        out.digits.pop_back();
    }
    // from_chars accepts a minus but no plus, so "e+20" is read from the 2 and "e-07" from the
    // minus.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    out.exponent);
    return out;
}

std::string exponentForm(const Scientific& s, std::string_view separator) {
    std::string out = s.negative ? "-" : "";
    out += s.digits.front();
    if (s.digits.size() > 1) {
        out.append(separator);
        out.append(s.digits, 1);
    }
    out += 'E';
    out += s.exponent < 0 ? '-' : '+';
    const std::string exponent = std::to_string(std::abs(s.exponent));
    // The exponent has at least two digits, as in "1E-07".
    if (exponent.size() < 2) {
        out += '0';
    }
    return out + exponent;
}

std::string positionalForm(const Scientific& s, std::string_view separator) {
    std::string out = s.negative ? "-" : "";
    // The point stands before the first digit: digits "125" with exponent -3 need two zeros after
    // it, giving 0.00125.
    if (s.exponent < 0) {
        out += '0';
        out.append(separator);
        out.append(static_cast<std::size_t>(-s.exponent - 1), '0');
        return out + s.digits;
    }
    // Exponent 1 means two whole digits, so "125" becomes 12.5. With exponent 3 there are four
    // whole digits and the missing one is filled with a zero: 1250.
    const auto wholeDigits = static_cast<std::size_t>(s.exponent) + 1;
    if (s.digits.size() <= wholeDigits) {
        return out + s.digits + std::string(wholeDigits - s.digits.size(), '0');
    }
    out.append(s.digits, 0, wholeDigits);
    out.append(separator);
    return out.append(s.digits, wholeDigits);
}

// Adds one unit in the last place of a text of decimal digits.
void incrementDigits(std::string& digits) {
    // A 9 turns to 0 and carries to the left. When every digit was a 9 the text grows by one:
    // "999" becomes "1000".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

// Finds the extent of the number by itself and hands only that slice to readUnsigned. The sign is
// taken off first and put back on the result, as from_chars would refuse a plus.
double leadingNumber(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    at = skipDigits(text, at);
    bool anyDigit = at > start;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = skipDigits(text, fraction);
        // "5." and ".5" both count as numbers; a lone "." does not.
        anyDigit = anyDigit || at > fraction;
    }
    if (!anyDigit) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) {
            ++exponent;
        }
        const std::size_t exponentEnd = skipDigits(text, exponent);
        // An exponent mark without digits is not part of the number: "5E+" reads as 5.
        if (exponentEnd > exponent) {
            at = exponentEnd;
        }
    }
    const double magnitude = readUnsigned(text.substr(start, at - start));
    return negative ? -magnitude : magnitude;
}

std::string numberToText(double value, std::string_view separator) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0) {
        return "0";
    }
    const Scientific s = toScientific(value);
    // The exponent is that of the value already rounded to 15 digits, so 999999999999999.9 becomes
    // 1E+15 and not a whole number of 16 digits.
    if (s.exponent < -4 || s.exponent >= 15) {
        return exponentForm(s, separator);
    }
    return positionalForm(s, separator);
}

std::string patternText(double value, std::string_view separator) {
    if (!std::isfinite(value)) {
        return numberToText(value, separator);
    }
    // 1100 fractional digits hold the exact expansion of every double, so nothing is rounded
    // before the first decimal past the kept ones is looked at.
    constexpr int kExactDigits = 1100;
    // The largest double has 309 whole digits, so 320 leaves room for them and the point.
    std::string buffer(320 + kExactDigits, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::fixed, kExactDigits);
    const std::string_view exact(buffer.data(), result.ptr - buffer.data());
    const std::size_t point = exact.find('.');
    std::string digits(exact.substr(0, point));
    // Whole digits and kept decimals are joined without the point so that a carry can cross it:
    // 0.999999996 gives "099999999", then "100000000", and ends as 1.
    digits.append(exact.substr(point + 1, kPatternDecimals));
    // With the exact expansion at hand, the first dropped digit settles the rounding: 0.001953125
    // drops a 5 and becomes 0.00195313.
    if (exact[point + 1 + kPatternDecimals] >= '5') {
        incrementDigits(digits);
    }
    // Split by counting from the end, because a carry may have made the whole part longer.
    std::string whole = digits.substr(0, digits.size() - kPatternDecimals);
    std::string fraction = digits.substr(digits.size() - kPatternDecimals);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    // A negative value that rounds to nothing loses its sign: -0.000000001 gives "0".
    const bool isZero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
    std::string out = value < 0 && !isZero ? "-" : "";
    out += whole;
    if (!fraction.empty()) {
        out.append(separator);
        out += fraction;
    }
    return out;
}

double patternTextToDouble(std::string_view text, std::string_view separator) {
    // leadingNumber knows only "." as the decimal point, so the separator is exchanged first.
    const std::string plain = replaceAll(text, separator, ".");
    return leadingNumber(plain);
}

// Meant for a result that is not finite: whatever is not NaN is described as an overflow.
runtime::TranslatableText arithmeticErrorDescription(double failedResult) {
    return std::isnan(failedResult) ? runtime::translatable("Messages", "Invalid operation")
                                    : runtime::translatable("Messages", "Overflow");
}

}  // namespace quil::engine
