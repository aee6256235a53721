// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "window/face/glyph_names.h"

#if QUIL_EMBEDDED_FONTS
#include <QByteArray>
#include <QResource>
#endif

namespace quil::face {

namespace {

// The calculator's face was drawn for MS Sans Serif, which Linux does not have. Liberation Sans
// stands in: an outline sans (metric-compatible with Arial) that has the Polish letters. The
// bitmap stand-in from fonts-wine has only a 13 px strike, far from the sizes used here.
constexpr const char* kFamily = "Liberation Sans";

std::string reportLine(const char* text) {
    return QCoreApplication::translate("Fonts", text).toStdString() + "\n";
}

#if QUIL_EMBEDDED_FONTS
// A build made with QUIL_EMBED_FONTS carries the two faces. They are read in place from the
// program's resources, which store them uncompressed: addApplicationFont() would keep a heap copy
// of each file for the program's life.
void addBundledFont(const QString& path) {
    const QResource resource(path);
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size())));
    } else {
        QFontDatabase::addApplicationFont(path);
    }
}

bool makeFacesReady() {
    addBundledFont(QStringLiteral(":/quil/fonts/LiberationSans-Regular.ttf"));
    addBundledFont(QStringLiteral(":/quil/fonts/LiberationSans-Bold.ttf"));
    return true;
}
#else
// Whether any face of the system draws the digits, which Qt then takes them from.
bool someFaceDrawsTheDigits() {
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(), [](const QString& family) {
        return drawsLatinDigits(QRawFont::fromFont(QFont(family)));
    });
}

// The faces come from the system's fonts through fontconfig (Debian's fonts-liberation2). Without
// them the window still shows, in the face fontconfig puts in their place, if any can draw the
// digits.
bool makeFacesReady() {
    if (!QFontDatabase::families().contains(QString::fromLatin1(kFamily))) {
        std::fputs((someFaceDrawsTheDigits() ? missingFaceReport() : noDigitsReport()).c_str(),
                   stderr);
        std::fflush(stderr);
    }
    return true;
}
#endif

}  // namespace

std::string missingFaceReport() {
    return reportLine(QT_TRANSLATE_NOOP(
        "Fonts",
        "sevrondale-quilnorth: the face Liberation Sans is not installed (Debian package "
        "fonts-liberation2); the window uses the face that fontconfig offers"));
}

std::string noDigitsReport() {
    return reportLine(QT_TRANSLATE_NOOP(
        "Fonts",
        "sevrondale-quilnorth: the face Liberation Sans is not installed (Debian package "
        "fonts-liberation2), and no face installed can draw the digits"));
}

QFont formFont(double points, bool bold) {
    static const bool ready = makeFacesReady();
    (void)ready;
    QFont font(QString::fromLatin1(kFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void makeInFace(const QFont& face, const std::function<void()>& make) {
    // Put back however make() ends.
    struct ApplicationFontBack {
        QFont font = QGuiApplication::font();
        ~ApplicationFontBack() { QGuiApplication::setFont(font); }
    } back;
    QGuiApplication::setFont(face);
    make();
}

}  // namespace quil::face
