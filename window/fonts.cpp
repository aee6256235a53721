#include "window/fonts.h"

#include <QFontDatabase>
#include <QString>

namespace quil::window {

namespace {

// The calculator's face was drawn for MS Sans Serif, which Linux does not have. Liberation Sans
// stands in: an outline sans (metric-compatible with Arial) that has the Polish letters, bundled
// so that every machine draws the same. The bitmap stand-in from fonts-wine has only a 13 px
// strike, far from the sizes used here.
constexpr const char* kFamily = "Liberation Sans";

bool addBundledFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/quil/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/quil/fonts/LiberationSans-Bold.ttf"));
    return true;
}

}  // namespace

QFont formFont(double points, bool bold) {
    static const bool added = addBundledFonts();
    (void)added;
    QFont font(QString::fromLatin1(kFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace quil::window
