// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/glyph_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QRawFont>
#include <QString>
#include <string>

#include "tests/harness/printed_row.h"

namespace quil::face {
namespace {

// A font file of the system, read on its own, without fontconfig.
struct FontFile {
    const char* name;
    const char* path;
    const char* package;
    bool drawsDigits;
    const char* zeroName;  // the name of the glyph of "0"
};

void PrintTo(const FontFile& f, std::ostream* out) {
    test::printRow(out, {test::literal(f.name), test::literal(f.path), test::literal(f.package),
                         test::boolean(f.drawsDigits), test::literal(f.zeroName)});
}

// TrueType faces name their glyphs in a 'post' table, CFF faces in their CFF table; the dingbat
// face maps the digits' code points onto pictures.
const FontFile kFiles[] = {
    {"TrueType", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "fonts-liberation2", true, "zero"},
    {"TrueTypeOfManyScripts", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "fonts-dejavu-core", true, "zero"},
    {"Cff", "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", "fonts-urw-base35", true,
     "zero"},
    {"CffDingbats", "/usr/share/fonts/opentype/urw-base35/D050000L.otf", "fonts-urw-base35", false,
     "a105"},
};

class GlyphNamesTest : public testing::TestWithParam<FontFile> {};

TEST_P(GlyphNamesTest, TellsDigitsFromPictures) {
    const FontFile& file = GetParam();
    if (::access(file.path, R_OK) != 0) {
        GTEST_SKIP() << "needs " << file.package << " (" << file.path << ")";
    }
    const QRawFont face(QString::fromLatin1(file.path), 12);
    ASSERT_TRUE(face.isValid());
    EXPECT_EQ(drawsLatinDigits(face), file.drawsDigits);
    const auto zero = face.glyphIndexesForString(QStringLiteral("0"));
    ASSERT_EQ(zero.size(), 1);
    EXPECT_EQ(glyphName(face, zero[0]), std::string(file.zeroName));
}

INSTANTIATE_TEST_SUITE_P(Files, GlyphNamesTest, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FontFile>& info) {
                             return std::string(info.param.name);
                         });

TEST(GlyphNames, FaceOfNoFileDrawsNoDigits) {
    EXPECT_FALSE(drawsLatinDigits(QRawFont()));
}

}  // namespace
}  // namespace quil::face
