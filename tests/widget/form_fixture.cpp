// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <charconv>
#include <cmath>
#include <string_view>

namespace quil::window::test {

namespace {

// The ratio the whole run is at: QT_SCALE_FACTOR, 1 when unset.
double runRatio() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    double ratio = 1;
    // Leaves ratio at 1 when the variable is unset or holds no number; unlike strtod it reads a
    // decimal point whatever the locale.
    std::from_chars(factor.cbegin(), factor.cend(), ratio);
    return ratio;
}

}  // namespace

void FormTest::SetUp() {
    ASSERT_TRUE(stateDirectory_.isValid());
}

void FormTest::TearDown() {
    // The form goes while its state folder still exists, and events left over are handled before
    // the next test.
    form_.reset();
    QApplication::processEvents();
}

void FormTest::openForm(std::string separator) {
    form_ = std::make_unique<Form1>(std::move(separator), stateDirectory_.path().toStdString());
    form_->start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // A run at another ratio that fell back to 1 would pass its checks for the wrong reason.
    ASSERT_EQ(form_->devicePixelRatioF(), runRatio());
}

QWidget& FormTest::control(const char* name) const {
    // findChild() looks only at descendants, so the form itself needs its own branch.
    if (std::string_view(name) == "Form1") {
        return *form_;
    }
    auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return *widget;
}

QRect FormTest::placeInWindow(const char* name) const {
    const QWidget& widget = control(name);
    return {widget.mapTo(form_.get(), QPoint(0, 0)), widget.size()};
}

QImage FormTest::grabbed() const {
    return form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

qreal FormTest::ratio() const {
    return form_->devicePixelRatioF();
}

QPoint FormTest::toDevice(QPoint inWindow) const {
    return {qRound(inWindow.x() * ratio()), qRound(inWindow.y() * ratio())};
}

QRect FormTest::devicePlace(const char* name) const {
    const QRect place = placeInWindow(name);
    // Both corners are rounded, not the size, so controls that touch share an edge without gap or
    // overlap: at ratio 1.5 a control at x 1 and 5 wide covers device pixels 2 to 8, the same
    // control at x 2 covers 3 to 10. QRect counts its second corner as inside, hence the one pixel
    // taken off.
    return {toDevice(place.topLeft()),
            toDevice(place.topLeft() + QPoint(place.width(), place.height())) - QPoint(1, 1)};
}

int FormTest::line() const {
    // Stays at one device pixel or more: 1.25 gives 1, 1.5 gives 2, and a ratio below 0.5 still
    // gives 1.
    return std::max(1, qRound(ratio()));
}

QString FormTest::display() const {
    return control<QLineEdit>("Text1").text();
}

QString FormTest::focusName() const {
    const QWidget* focused = form_->focusWidget();
    return focused == nullptr ? QStringLiteral("(none)") : focused->objectName();
}

void FormTest::click(const char* key) const {
    // Sent straight to the control, at its centre, without going through the native window.
    QTest::mouseClick(&control(key), Qt::LeftButton);
}

void FormTest::clickAll(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        click(key);
    }
}

std::string FormTest::positionPath() const {
    return stateDirectory_.filePath(QStringLiteral("quilnorth.dat")).toStdString();
}

}  // namespace quil::window::test
