// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <optional>
#include <string>

class QRawFont;

namespace quil::face {

// The PostScript name of a glyph of the face ("zero", "a105"), read from its CFF table or from a
// 'post' table of format 2; a standard name other than a digit's reads as its number ("sid36",
// "mac40"). Nothing when the face keeps no names (or its tables cannot be read).
std::optional<std::string> glyphName(const QRawFont& face, quint32 glyph);

// Whether the face draws the ten Latin digits as digits: it has a glyph of its own for each, and
// each glyph that has a name is named as that digit. A dingbat face may map the digits' code points
// onto its pictures, which only the names tell apart (in a Type 1 face, which keeps them in no
// table Qt reads, not even they).
bool drawsLatinDigits(const QRawFont& face);

}  // namespace quil::face
