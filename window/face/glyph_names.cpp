// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/glyph_names.h"

#include <QByteArray>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quil::face {

namespace {

// The names of the digits, in the standard strings of CFF (SIDs 17 to 26) and among the
// Macintosh glyph names of a 'post' table (indexes 19 to 28).
constexpr std::array<std::string_view, 10> kDigitNames = {"zero", "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight", "nine"};
constexpr std::uint32_t kFirstDigitSid = 17;
constexpr std::uint32_t kStandardSids = 391;
constexpr std::uint32_t kFirstDigitMacIndex = 19;
constexpr std::uint32_t kMacNames = 258;

// Big-endian reads that fail (nothing) past the end instead of reading beyond it.
class Bytes {
  public:
    explicit Bytes(const QByteArray& data) : data_(data) {}

    std::optional<std::uint32_t> number(qsizetype at, int size) const {
        if (at < 0 || size < 1 || size > 4 || at + size > data_.size()) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            value = (value << 8) | static_cast<std::uint8_t>(data_[at + i]);
        }
        return value;
    }
    std::optional<std::string> text(qsizetype at, qsizetype size) const {
        if (at < 0 || size < 0 || at + size > data_.size()) {
            return std::nullopt;
        }
        return data_.mid(at, size).toStdString();
    }

  private:
    const QByteArray& data_;
};

// A CFF INDEX: its entries' places, and where the data after it starts.
struct CffIndex {
    std::vector<qsizetype> offsets;  // count + 1 of them, from the start of the table
    qsizetype end = 0;
};

std::optional<CffIndex> readIndex(const Bytes& bytes, qsizetype at) {
    const auto count = bytes.number(at, 2);
    if (!count) {
        return std::nullopt;
    }
    if (*count == 0) {
        return CffIndex{{}, at + 2};
    }
    const auto offSize = bytes.number(at + 2, 1);
    if (!offSize) {
        return std::nullopt;
    }
    const qsizetype base = at + 3 + static_cast<qsizetype>(*count + 1) * *offSize - 1;
    CffIndex index;
    for (std::uint32_t i = 0; i <= *count; ++i) {
        const auto offset =
            bytes.number(at + 3 + static_cast<qsizetype>(i * *offSize), static_cast<int>(*offSize));
        if (!offset) {
            return std::nullopt;
        }
        index.offsets.push_back(base + *offset);
    }
    index.end = index.offsets.back();
    return index;
}

// The value of an operator of the Top DICT that takes one integer (charset 15, CharStrings 17).
std::optional<std::int32_t> dictInteger(const Bytes& bytes, qsizetype at, qsizetype end,
                                        int wanted) {
    std::int32_t operand = 0;
    while (at < end) {
        const auto b0 = bytes.number(at, 1);
        if (!b0) {
            return std::nullopt;
        }
        const auto byte = static_cast<int>(*b0);
        if (byte <= 21) {
            const int op = byte == 12 ? 1200 : byte;
            at += byte == 12 ? 2 : 1;
            if (op == wanted) {
                return operand;
            }
        } else if (byte == 28 || byte == 29) {
            const auto value = bytes.number(at + 1, byte == 28 ? 2 : 4);
            if (!value) {
                return std::nullopt;
            }
            operand =
                byte == 28 ? static_cast<std::int16_t>(*value) : static_cast<std::int32_t>(*value);
            at += byte == 28 ? 3 : 5;
        } else if (byte == 30) {
            // A real number: nibbles up to the one that ends it.
            for (++at; at < end; ++at) {
                const auto nibbles = bytes.number(at, 1);
                if (!nibbles || (*nibbles & 0x0F) == 0x0F || (*nibbles & 0xF0) == 0xF0) {
                    break;
                }
            }
            ++at;
        } else if (byte >= 32 && byte <= 246) {
            operand = byte - 139;
            at += 1;
        } else if (byte >= 247 && byte <= 254) {
            const auto b1 = bytes.number(at + 1, 1);
            if (!b1) {
                return std::nullopt;
            }
            const int magnitude =
                (byte - (byte <= 250 ? 247 : 251)) * 256 + static_cast<int>(*b1) + 108;
            operand = byte <= 250 ? magnitude : -magnitude;
            at += 2;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The SID of the glyph in a charset of format 0, 1 or 2; glyph 0 is .notdef.
std::optional<std::uint32_t> charsetSid(const Bytes& bytes, qsizetype charset, quint32 glyph) {
    if (glyph == 0) {
        return 0;
    }
    const auto format = bytes.number(charset, 1);
    if (!format) {
        return std::nullopt;
    }
    if (*format == 0) {
        return bytes.number(charset + 1 + 2 * static_cast<qsizetype>(glyph - 1), 2);
    }
    const int countSize = *format == 1 ? 1 : 2;
    quint32 covered = 1;
    for (qsizetype at = charset + 1;; at += 2 + countSize) {
        const auto first = bytes.number(at, 2);
        const auto left = bytes.number(at + 2, countSize);
        if (!first || !left) {
            return std::nullopt;
        }
        if (glyph < covered + *left + 1) {
            return *first + (glyph - covered);
        }
        covered += *left + 1;
    }
}

// A name of a list of standard names, in which the digits' names stand from firstDigit on; any
// other reads as the list's tag and its number ("sid36"), which is all that need be told of it.
std::string standardName(std::uint32_t index, std::uint32_t firstDigit, const char* list) {
    if (index >= firstDigit && index < firstDigit + kDigitNames.size()) {
        return std::string(kDigitNames[index - firstDigit]);
    }
    return list + std::to_string(index);
}

std::optional<std::string> cffName(const QByteArray& table, quint32 glyph) {
    const Bytes bytes(table);
    const auto headerSize = bytes.number(2, 1);
    const auto names = headerSize ? readIndex(bytes, *headerSize) : std::nullopt;
    const auto topDicts = names ? readIndex(bytes, names->end) : std::nullopt;
    const auto strings = topDicts ? readIndex(bytes, topDicts->end) : std::nullopt;
    if (!strings || topDicts->offsets.size() < 2) {
        return std::nullopt;
    }
    const auto charset = dictInteger(bytes, topDicts->offsets[0], topDicts->offsets[1], 15);
    // Charsets 0 to 2 are the predefined ones, of which ISOAdobe names each glyph by its SID.
    const auto sid = !charset || *charset == 0 ? std::optional<std::uint32_t>(glyph)
                     : *charset <= 2           ? std::nullopt
                                               : charsetSid(bytes, *charset, glyph);
    if (!sid) {
        return std::nullopt;
    }
    if (*sid < kStandardSids) {
        return standardName(*sid, kFirstDigitSid, "sid");
    }
    const std::size_t entry = *sid - kStandardSids;
    if (entry + 1 >= strings->offsets.size()) {
        return std::nullopt;
    }
    return bytes.text(strings->offsets[entry],
                      strings->offsets[entry + 1] - strings->offsets[entry]);
}

std::optional<std::string> postName(const QByteArray& table, quint32 glyph) {
    const Bytes bytes(table);
    const auto version = bytes.number(0, 4);
    const auto glyphs = bytes.number(32, 2);
    if (!version || *version != 0x00020000 || !glyphs || glyph >= *glyphs) {
        return std::nullopt;
    }
    const auto index = bytes.number(34 + 2 * static_cast<qsizetype>(glyph), 2);
    if (!index) {
        return std::nullopt;
    }
    if (*index < kMacNames) {
        return standardName(*index, kFirstDigitMacIndex, "mac");
    }
    // The names that follow the indexes, each a length byte and its letters.
    qsizetype at = 34 + 2 * static_cast<qsizetype>(*glyphs);
    for (std::uint32_t skip = *index - kMacNames; skip > 0; --skip) {
        const auto length = bytes.number(at, 1);
        if (!length) {
            return std::nullopt;
        }
        at += 1 + *length;
    }
    const auto length = bytes.number(at, 1);
    return length ? bytes.text(at + 1, *length) : std::nullopt;
}

bool namesDigit(std::string_view name, int digit) {
    const std::string_view english = kDigitNames[static_cast<std::size_t>(digit)];
    const std::string unicode = "uni003" + std::to_string(digit);
    const auto startsWord = [name](std::string_view word) {
        return name.starts_with(word) && (name.size() == word.size() || name[word.size()] == '.');
    };
    return startsWord(english) || startsWord(unicode) || startsWord("u003" + std::to_string(digit));
}

}  // namespace

std::optional<std::string> glyphName(const QRawFont& face, quint32 glyph) {
    if (const QByteArray cff = face.fontTable("CFF "); !cff.isEmpty()) {
        return cffName(cff, glyph);
    }
    if (const QByteArray post = face.fontTable("post"); !post.isEmpty()) {
        return postName(post, glyph);
    }
    return std::nullopt;
}

bool drawsLatinDigits(const QRawFont& face) {
    if (!face.isValid()) {
        return false;
    }
    const QString digits = QStringLiteral("0123456789");
    const QList<quint32> glyphs = face.glyphIndexesForString(digits);
    // Without fonts Qt still offers its families of last resort, which draw one box for all.
    const QSet<quint32> distinct(glyphs.begin(), glyphs.end());
    if (glyphs.size() != digits.size() || distinct.size() != digits.size() ||
        distinct.contains(0)) {
        return false;
    }
    for (int digit = 0; digit < 10; ++digit) {
        const std::optional<std::string> name = glyphName(face, glyphs[digit]);
        if (name && !namesDigit(*name, digit)) {
            return false;
        }
    }
    return true;
}

}  // namespace quil::face
