#include "window/face/fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QString>

namespace quil::window {

namespace {

// The calculator's face was drawn for MS Sans Serif, which Linux does not have. Liberation Sans
// stands in: an outline sans (metric-compatible with Arial) that has the Polish letters, bundled
// so that every machine draws the same. The bitmap stand-in from fonts-wine has only a 13 px
// strike, far from the sizes used here.
constexpr const char* kFamily = "Liberation Sans";

// The faces are read in place from the program's resources, which store them uncompressed:
// addApplicationFont() would keep a heap copy of each file for the program's life.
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

bool addBundledFonts() {
    addBundledFont(QStringLiteral(":/quil/fonts/LiberationSans-Regular.ttf"));
    addBundledFont(QStringLiteral(":/quil/fonts/LiberationSans-Bold.ttf"));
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

void makeInFace(const QFont& face, const std::function<void()>& make) {
    // Put back however make() ends.
    struct ApplicationFontBack {
        QFont font = QGuiApplication::font();
        ~ApplicationFontBack() { QGuiApplication::setFont(font); }
    } back;
    QGuiApplication::setFont(face);
    make();
}

}  // namespace quil::window
