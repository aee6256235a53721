// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/form_controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMargins>
#include <QString>

#include "window/controls/close_picture.h"
#include "window/controls/display.h"
#include "window/controls/focus_sink.h"
#include "window/controls/key_button.h"
#include "window/controls/logo.h"
#include "window/face/fonts.h"

namespace quil::controls {

namespace {

// Builds the form's widgets with one Dpi, which the Placer carries so that every child's twips are
// converted alike. buildControls() makes the client area first, since it is the parent of the
// rest, and Qt stacks siblings in the order they get their parent, so moving a call changes what
// covers what. The parents own the widgets; FormControls only points to them. The tab order comes
// last, as it needs both text boxes and all the keys.
struct Placer {
    face::Dpi dpi;

    void place(QWidget& control, const char* name, const face::TwipsRect& twips) const {
        control.setObjectName(QString::fromLatin1(name));
        control.setGeometry(face::toPixels(twips, dpi));
    }
};

// Changes a copy of the control's own palette, so its other roles stay. The text colour goes into
// two roles because a line edit draws with Text and a label with WindowText.
void setColours(QWidget& control, QPalette::ColorRole backRole, QRgb back, QRgb text) {
    QPalette palette = control.palette();
    palette.setColor(backRole, QColor(back));
    palette.setColor(QPalette::Text, QColor(text));
    palette.setColor(QPalette::WindowText, QColor(text));
    control.setPalette(palette);
}

QWidget* makeClientArea(QWidget& form, face::Dpi dpi) {
    auto* area = new QWidget(&form);
    area->setObjectName(QStringLiteral("ClientArea"));
    const QMargins frame = framePixels(dpi);
    // Only the size of kClientArea is used; the position comes from the frame. At 96 dpi, 15 twips
    // to the pixel, that is 275 by 175 pixels at (3, 3).
    area->setGeometry(
        QRect(QPoint(frame.left(), frame.top()), face::toPixels(kClientArea, dpi).size()));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor(kFormBack));
    area->setPalette(palette);
    // A plain child widget does not paint its Window colour unless told to.
    area->setAutoFillBackground(true);
    return area;
}

QLabel* makeTitle(QWidget& area, const Placer& placer) {
    auto* label = new QLabel(QString::fromLatin1(kTitle), &area);
    placer.place(*label, "Label1", kLabel1Place);
    label->setFont(face::formFont(kTitlePoints, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(*label, QPalette::Window, kFormBack, kTitleText);
    return label;
}

Logo* makeLogo(QWidget& area, const Placer& placer) {
    auto* logo = new Logo(&area);
    placer.place(*logo, "Image1", kImage1Place);
    return logo;
}

// A line edit lays out its text while it is made, in the application's font and then in its own;
// made without a parent in the display's face, it never loads the face the application gives it,
// which the window does not show.
template <class Box>
Box* makeTextBox(QWidget& area, const Placer& placer, const char* name,
                 const face::TwipsRect& twips, QRgb text, const QFont& face) {
    // Set inside the callback and dereferenced below, so makeInFace() has to run the callback
    // before it returns.
    Box* box = nullptr;
    face::makeInFace(face, [&] {
        box = new Box(nullptr);
        box->setFont(face);
    });
    box->setParent(&area);
    placer.place(*box, name, twips);
    setColours(*box, QPalette::Base, kDisplayBack, text);
    return box;
}

KeyButton* makeKey(QWidget& area, const Placer& placer, const KeyLayout& layout) {
    auto* key = new KeyButton(QColor(layout.back), QColor(layout.captionColour), &area);
    placer.place(*key, layout.name, layout.place);
    key->setFont(face::formFont(layout.points, true));
    key->setText(QString::fromUtf8(layout.caption));
    key->setAccessibleName(QCoreApplication::translate("Keys", layout.accessibleName));
    if (layout.glyph) {
        key->setGlyph(*layout.glyph);
    }
    return key;
}

// Each call puts its second widget right after its first, so the chain is built from the front:
// text1, text2, Command1_1, Command1_0 and on to Command9.
void setTabOrder(const FormControls& controls) {
    QWidget* previous = controls.text1;
    QWidget::setTabOrder(previous, controls.text2);
    previous = controls.text2;
    for (KeyButton* key : controls.keys) {
        QWidget::setTabOrder(previous, key);
        previous = key;
    }
}

}  // namespace

// The axes are converted apart, as their dpi may differ; 45 twips are 3 pixels at 96 dpi and 6 at
// 192.
QMargins framePixels(face::Dpi dpi) {
    const int x = face::toPixels(kFrameTwips, dpi.x);
    const int y = face::toPixels(kFrameTwips, dpi.y);
    return {x, y, x, y};
}

FormControls buildControls(QWidget& form, face::Dpi dpi) {
    const Placer placer{dpi};
    FormControls controls;
    controls.clientArea = makeClientArea(form, dpi);
    QWidget& area = *controls.clientArea;
    controls.label1 = makeTitle(area, placer);
    controls.zam = new ClosePicture(&area);
    placer.place(*controls.zam, "zam", kZamPlace);
    // The logo reaches to 300, 345 twips and the display starts at 210, 315, so their corners
    // overlap; made earlier, the logo lies beneath.
    controls.image1 = makeLogo(area, placer);
    // The sink shows no text: the display's face saves it a face of its own.
    const QFont displayFace = face::formFont(kDisplayPoints, false);
    controls.text2 =
        makeTextBox<FocusSink>(area, placer, "Text2", kText2Place, kSinkText, displayFace);
    controls.text1 =
        makeTextBox<Display>(area, placer, "Text1", kText1Place, kDisplayText, displayFace);
    for (const KeyLayout& layout : keyLayouts()) {
        controls.keys.push_back(makeKey(area, placer, layout));
    }
    setTabOrder(controls);
    return controls;
}

}  // namespace quil::controls
