// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/report_text.h"

#include <algorithm>

namespace quil::runtime {

namespace {

void appendOctal(std::string& out, unsigned char byte) {
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

bool isContinuation(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at the position (its lead
// byte at least 0x80), 0 when the bytes there are none: a stray continuation byte, a lead byte
// cut short, an overlong form, a surrogate or a code point beyond U+10FFFF.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto second = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        const bool overlong = lead == 0xE0 && second < 0xA0;
        const bool surrogate = lead == 0xED && second >= 0xA0;
        length = overlong || surrogate ? 0 : 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        const bool overlong = lead == 0xF0 && second < 0x90;
        const bool beyond = lead == 0xF4 && second >= 0x90;
        length = overlong || beyond ? 0 : 4;
    }
    for (std::size_t next = 1; next < length; ++next) {
        if (!isContinuation(text, at + next)) {
            return 0;
        }
    }
    return length;
}

// U+0080 to U+009F: the C1 controls, which a terminal may act on as it does on ESC.
bool isC1Control(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

// A byte of 0x80 or more: a whole UTF-8 character is kept, a C1 control or a byte that belongs
// to no character is written in octal. Gives where the next byte is.
std::size_t appendHighBytes(std::string& out, std::string_view text, std::size_t at) {
    const std::size_t length = sequenceLength(text, at);
    const std::string_view sequence = text.substr(at, length == 0 ? 1 : length);
    if (length == 0 || isC1Control(sequence)) {
        for (const char c : sequence) {
            appendOctal(out, static_cast<unsigned char>(c));
        }
    } else {
        out += sequence;
    }
    return at + sequence.size();
}

void appendAscii(std::string& out, char c) {
    switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                appendOctal(out, static_cast<unsigned char>(c));
            } else {
                out += c;
            }
    }
}

}  // namespace

std::string reportText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) >= 0x80) {
            at = appendHighBytes(out, text, at);
        } else {
            appendAscii(out, text[at++]);
        }
    }
    return out;
}

std::string reportLines(std::string_view text) {
    std::string out;
    for (std::size_t end = text.find("\n\t"); end != std::string_view::npos;
         end = text.find("\n\t")) {
        out.append(reportText(text.substr(0, end))) += '\n';
        text.remove_prefix(end + 1);
        const std::size_t indent = text.find_first_not_of('\t');
        out.append(text.substr(0, indent));
        text.remove_prefix(std::min(indent, text.size()));
    }
    return out.append(reportText(text)) += '\n';
}

}  // namespace quil::runtime
