// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPainter>
#include <QWindow>
#include <utility>
#include <vector>

#include "engine/pasted_number.h"
#include "window/controls/accessibility.h"
#include "window/controls/accessible_control.h"
#include "window/controls/close_picture.h"
#include "window/controls/display.h"
#include "window/controls/display_shortcuts.h"
#include "window/controls/focus_sink.h"
#include "window/controls/form_layout.h"
#include "window/controls/key_button.h"
#include "window/controls/logo.h"
#include "window/desktop/come_to_front.h"
#include "window/desktop/map_request_retry.h"
#include "window/desktop/native_window_watch.h"
#include "window/desktop/window_visual.h"
#include "window/desktop/x11_connection.h"
#include "window/face/bevel.h"
#include "window/face/pictures.h"
#include "window/keyboard_entry.h"
#include "window/wording.h"

namespace quil::window {

namespace {

// Another X client may destroy the box's window (xdotool windowclose does): that dismisses it, as
// a close through the window manager does. Left open, the box would keep the calculator from
// every key and from its close picture for ever.
void dismissWhenDestroyed(QMessageBox& box) {
    if (desktop::x11Connection() == nullptr) {
        return;
    }
    // Once the box is shown: a native window made before, by asking for its id, would be
    // made without what showing the box sets up.
    QMetaObject::invokeMethod(
        &box,
        [&box] {
            auto* watch = new desktop::NativeWindowWatch(box.winId(), &box);
            QObject::connect(watch, &desktop::NativeWindowWatch::windowDestroyed, &box,
                             [&box] { box.done(QMessageBox::Ok); });
        },
        Qt::QueuedConnection);
}

// The form's accessible side: a window whose widget class Qt does not know.
QAccessibleInterface* accessibleFormFor(const QString&, QObject* object) {
    if (auto* form = qobject_cast<Form1*>(object)) {
        return new controls::AccessibleControl(form, QAccessible::Window, false);
    }
    return nullptr;
}

}  // namespace

Form1::Form1(std::string decimalSeparator, std::string stateDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      dpi_{static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())},
      calculator_(std::move(decimalSeparator), *this),
      watch_(*this),
      place_(*this, dpi_, std::move(stateDirectory), watch_),
      drag_(*this, dpi_, anchor_) {
    // Qt keeps the accessible side it makes first for an object, as early as the object's first
    // change while a screen reader listens: the hooks come before the controls.
    QAccessible::installFactory(&accessibleFormFor);
    QAccessible::installFactory(&controls::accessibleControlFor);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(controls::kTitle));
    // The window is the client area inside a fixed dialog frame of its own drawing; the window
    // manager adds nothing around it.
    controls_ = controls::buildControls(*this, dpi_);
    setFixedSize(controls_.clientArea->geometry().marginsAdded(controls::framePixels(dpi_)).size());
    bindControls();
    // A logout may end the display before the window closes.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Form1::saveLastPlace);
    // Another client destroyed the window: the program ends as after a close.
    connect(&watch_, &desktop::ShownWindowWatch::windowGone, this, [this] {
        place_.saveLastPlace();
        QCoreApplication::quit();
    });
    controls::describeForAssistiveTechnology(*this, controls_);
}

void Form1::start() {
    holdInAnchor(place_.loadPlace());
    show();
    desktop::MapRequestRetry::watch(*this);
    watch_.watch();
}

void Form1::saveLastPlace() {
    place_.saveLastPlace();
}

void Form1::comeToFront(const QByteArray& startupId) {
    // Another client may have unmapped the window (xdotool windowunmap does): Qt still takes it
    // for shown, so it is shown anew. A minimized window is unmapped too, and comes back below.
    if (!isMinimized() && watch_.unmappedSinceShown()) {
        hide();
        show();
    }
    desktop::comeToFront(*this, startupId);
}

void Form1::bindControls() {
    const auto layouts = controls::keyLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const engine::Key& key = engine::key(layouts[i].key);
        connect(controls_.keys[i], &QAbstractButton::clicked, this, [this, &key] { runKey(key); });
    }
    bindKeyboard();
    connect(controls_.text1, &controls::TextBox::clicked, this, &Form1::focusStep);
    new controls::DisplayShortcuts(*controls_.text1, *controls_.text2);
    connect(controls_.text1, &controls::Display::pasteRequested, this, &Form1::pasteNumber);
    connect(controls_.zam, &controls::ClosePicture::released, this, &QWidget::close);
    // The client area, the logo and the title share one drag anchor.
    drag_.addHandle(*controls_.clientArea);
    drag_.addHandle(*controls_.image1);
    drag_.addHandle(*controls_.label1);
}

void Form1::bindKeyboard() {
    std::vector<QAbstractButton*> buttons(engine::keys().size());
    const auto layouts = controls::keyLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        buttons[static_cast<std::size_t>(layouts[i].key)] = controls_.keys[i];
    }
    keyboard_ = new KeyboardEntry(*this, std::move(buttons), [this] { keysReleased(); });
}

void Form1::runKey(const engine::Key& key) {
    const engine::Key* const one[] = {&key};
    runKeys(one);
}

// The display shows the engine's text once the last key has run.
void Form1::runKeys(std::span<const engine::Key* const> keys) {
    engine::Focus focus = engine::Focus::ToSink;
    for (const engine::Key* key : keys) {
        focus = engine::press(calculator_, *key);
    }
    controls_.text1->setText(QString::fromStdString(calculator_.state().displayText));
    if (focus == engine::Focus::ToSink) {
        focusStepAfterKey();
    } else {
        focusStepDeferred_ = false;
    }
    if (std::exchange(messageShown_, false)) {
        describeTheDisplayOnTheFocusedKey();
    }
}

// While a typed key is held the focus rests on its key, as on a key held under the pointer: a
// screen reader hears the focus leave the sink and come back to it with the new text.
void Form1::focusStepAfterKey() {
    if (keyboard_->holdsKeys()) {
        focusStepDeferred_ = true;
    } else {
        focusStep();
    }
}

void Form1::keysReleased() {
    if (std::exchange(focusStepDeferred_, false)) {
        focusStep();
    }
}

// The focus comes back from a message box to the key, not to the sink that reads the display.
void Form1::describeTheDisplayOnTheFocusedKey() {
    auto* key = qobject_cast<QAbstractButton*>(focusWidget());
    if (key != nullptr) {
        controls::describeTheDisplayUntilFocusLeaves(*key, controls_.text1->text());
    }
}

// Text that is not a number a user could type enters nothing.
void Form1::pasteNumber() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const std::vector<const engine::Key*> keys =
        engine::pastedKeys(text, calculator_.state().displayText.empty());
    if (!keys.empty()) {
        runKeys(keys);
    }
}

void Form1::showMessage(const runtime::TranslatableText& text) {
    QMessageBox box(this);
    box.setWindowTitle(QString::fromLatin1(controls::kTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(inTheUsersLanguage(text)));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    openMessage_ = &box;
    messageShown_ = true;
    dismissWhenDestroyed(box);
    box.exec();
    // Not every window manager hands the focus back to a window kept off the taskbar.
    if (isVisible()) {
        activateWindow();
    }
}

void Form1::focusStep() {
    controls_.text2->setFocus(Qt::OtherFocusReason);
}

// The design keeps one pair for the drag's anchor and for the place on its way from and to the
// file, so after a load or a save the anchor holds that place until the next press.
void Form1::holdInAnchor(const std::optional<StoredPlace>& place) {
    if (place) {
        anchor_ = {place->left, place->top};
    }
}

// The client area paints itself; the window paints only the frame around it.
void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(controls::kFrameFace));
    face::drawBevel(painter, rect(), face::kDialogFrame);
    // Queued, the request goes out once the picture painted now has been put on the screen: the
    // first frame does not wait for it.
    if (std::exchange(activateWhenPainted_, false)) {
        QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
    }
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt's own show comes before the native window is mapped, the one moment when its state
    // may be set directly; window managers that leave such a window unfocused get asked, after
    // its first paint.
    if (!event->spontaneous() && windowHandle() != nullptr) {
        // Shown, the window would stay black: it is not mapped at all.
        undrawableDepth_ = desktop::undrawableDepth(*windowHandle());
        if (undrawableDepth_) {
            setAttribute(Qt::WA_DontShowOnScreen);
            return;
        }
        taskbar_.keepOff(*windowHandle());
        activateWhenPainted_ = true;
    }
    focusStep();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    focusStep();
}

void Form1::closeEvent(QCloseEvent* event) {
    holdInAnchor(place_.saveAtClose());
    if (openMessage_) {
        openMessage_->done(QMessageBox::Ok);
    }
    event->accept();
}

void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    place_.moved();
}

}  // namespace quil::window
