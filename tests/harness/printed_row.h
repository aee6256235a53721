// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A test table's row printed as it stands in the source, for the PrintTo beside each row struct:
// texts quoted, numbers at full precision, colours and bit patterns in hex. A failed row then
// reads as its line of the table instead of the bytes of the struct.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace quil::test {

// The shortest text that reads back as the same number: every digit that tells it apart, where
// an ostream shows six.
template <class Number>
std::string exact(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A text as a string literal in the table, its control characters escaped as the source writes
// them.
inline std::string literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

inline std::string literal(const char* text) {
    return text ? literal(std::string_view(text)) : "nullptr";
}

inline std::string boolean(bool value) {
    return value ? "true" : "false";
}

// Written as in the tables: "0xFFE0C0" for a colour, eight digits for a bit pattern.
inline std::string hex(std::uint32_t value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int at = digits - 1; at >= 0 && value != 0; --at, value >>= 4) {
        text[static_cast<std::size_t>(at)] = "0123456789ABCDEF"[value & 0xF];
    }
    return std::string("0x").append(text);
}

inline void printRow(std::ostream* out, std::initializer_list<std::string> fields) {
    *out << "{";
    const char* between = "";
    for (const std::string& field : fields) {
        *out << between << field;
        between = ", ";
    }
    *out << "}";
}

// Exact equality of two doubles, NaN equal to NaN, both shown at full precision when they
// differ: EXPECT_PRED_FORMAT2(sameDouble, actual, expected).
inline testing::AssertionResult sameDouble(const char* actualText, const char* expectedText,
                                           double actual, double expected) {
    if (actual == expected || (std::isnan(actual) && std::isnan(expected))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actualText << " is " << exact(actual) << ", "
                                       << expectedText << " is " << exact(expected);
}

}  // namespace quil::test
