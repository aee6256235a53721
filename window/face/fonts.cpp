#include "window/face/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#if QUIL_EMBEDDED_FONTS
#include <QByteArray>
#include <QResource>
#endif

namespace quil::window {

namespace {

// The calculator's face was drawn for MS Sans Serif, which Linux does not have. Liberation Sans
// stands in: an outline sans (metric-compatible with Arial) that has the Polish letters. The
// bitmap stand-in from fonts-wine has only a 13 px strike, far from the sizes used here.
constexpr const char* kFamily = "Liberation Sans";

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
// The faces come from the system's fonts through fontconfig (Debian's fonts-liberation2). Without
// them the window still shows, in the face fontconfig puts in their place.
bool makeFacesReady() {
    if (!QFontDatabase::families().contains(QString::fromLatin1(kFamily))) {
        std::fputs(missingFaceReport().c_str(), stderr);
        std::fflush(stderr);
    }
    return true;
}
#endif

}  // namespace

std::string missingFaceReport() {
    return QCoreApplication::translate(
               "Fonts",
               "sevrondale-quilnorth: the face Liberation Sans is not installed (Debian package "
               "fonts-liberation2); the window uses the face that fontconfig offers")
               .toStdString() +
           "\n";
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

}  // namespace quil::window
