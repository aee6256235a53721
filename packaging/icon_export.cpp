// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window icon as hicolor theme files: <dir>/<N>x<N>/apps/<name>.png for 16, 32 and 48
// pixels and <dir>/scalable/apps/<name>.svg, all from the drawing the window itself uses.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "window/face/pictures.h"

namespace {

// Gives false when the folder cannot be made or the image cannot be saved. A folder that already
// exists counts as made, so the export can run again over an earlier one.
bool writePng(const QString& themeDir, const QString& name, int pixels) {
    // Both %2 marks take the pixel count: "out" and 16 give "out/16x16/apps".
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(pixels);
    return QDir().mkpath(dir) && quil::face::iconImage(pixels).save(dir + "/" + name + ".png");
}

bool writeSvg(const QString& themeDir, const QString& name) {
    constexpr int kUnits = 64;
    const QString dir = themeDir + "/scalable/apps";
    if (!QDir().mkpath(dir)) {
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(dir + "/" + name + ".svg");
    // Size and view box are the same 64-unit square, so one painter unit is one SVG unit and the
    // drawing fills the picture.
    svg.setSize(QSize(kUnits, kUnits));
    svg.setViewBox(QRect(0, 0, kUnits, kUnits));
    svg.setTitle(name);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    quil::face::paintIcon(painter, kUnits);
    // Ending the painter completes the SVG document, so its result decides success.
    return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Built before argc is checked because Qt takes its own options out of argc and argv.
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_export THEME_DIR ICON_NAME\n");
        return 2;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int pixels : {16, 32, 48}) {
        // The first failure ends the run with status 1; sizes already written stay.
        if (!writePng(themeDir, name, pixels)) {
            return 1;
        }
    }
    return writeSvg(themeDir, name) ? 0 : 1;
}
