#include "window/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "position/position_file.h"
#include "window/accessibility.h"
#include "window/bevel.h"
#include "window/close_picture.h"
#include "window/come_to_front.h"
#include "window/display.h"
#include "window/display_shortcuts.h"
#include "window/drag.h"
#include "window/form_layout.h"
#include "window/key_button.h"
#include "window/logo.h"
#include "window/native_window_watch.h"
#include "window/pictures.h"
#include "window/place_correction.h"
#include "window/taskbar_state.h"
#include "window/text_box.h"
#include "window/wording.h"
#include "window/x11_connection.h"

namespace quil::window {

namespace {

// Another X client may destroy the box's window (xdotool windowclose does): that dismisses it, as
// a close through the window manager does. Left open, the box would keep the calculator from
// every key and from its close picture for ever.
void dismissWhenDestroyed(QMessageBox& box) {
    if (x11Connection() == nullptr) {
        return;
    }
    // Once the box is shown: a native window made before, by asking for its id, would be
    // made without what showing the box sets up.
    QMetaObject::invokeMethod(
        &box,
        [&box] {
            auto* watch = new NativeWindowWatch(box.winId(), &box);
            QObject::connect(watch, &NativeWindowWatch::windowDestroyed, &box,
                             [&box] { box.done(QMessageBox::Ok); });
        },
        Qt::QueuedConnection);
}

}  // namespace

Form1::Form1(std::string decimalSeparator, std::string stateDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      dpi_{static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())},
      calculator_(std::move(decimalSeparator), *this),
      stateDirectory_(std::move(stateDirectory)),
      placesItself_(placesItself(QGuiApplication::platformName())) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kTitle));
    // The window is the client area inside a fixed dialog frame of its own drawing; the window
    // manager adds nothing around it.
    controls_ = buildControls(*this, dpi_);
    setFixedSize(controls_.clientArea->geometry().marginsAdded(framePixels(dpi_)).size());
    bindControls();
    // A logout may end the display before the window closes.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Form1::saveLastPlace);
    describeForAssistiveTechnology(*this, controls_);
}

void Form1::start() {
    // Where the compositor places the window, the program never learns where it is; the file
    // keeps the last place from a platform where the window places itself.
    if (placesItself_) {
        loadPosition();
        if (testAttribute(Qt::WA_Moved)) {
            PlaceCorrection::keepAskedPlace(*this, pos());
        }
    }
    show();
    watchNativeWindow();
}

void Form1::watchNativeWindow() {
    if (!placesItself_ || x11Connection() == nullptr) {
        return;
    }
    placeKnown_ = false;
    nativeWatch_ = new NativeWindowWatch(winId(), this);
    connect(nativeWatch_, &NativeWindowWatch::windowConfigured, this,
            [this] { placeKnown_ = true; });
    connect(nativeWatch_, &NativeWindowWatch::windowDestroyed, this, &Form1::endWithoutWindow);
}

// Nothing of the window may be touched any more: the program ends as after a close.
void Form1::endWithoutWindow() {
    saveLastPlace();
    QCoreApplication::quit();
}

void Form1::comeToFront(const QByteArray& startupId) {
    // Another client may have unmapped the window (xdotool windowunmap does): Qt still takes it
    // for shown, so it is shown anew. A minimized window is unmapped too, and comes back below.
    if (nativeWatch_ != nullptr && !isMinimized() && nativeWatch_->unmappedSinceShown()) {
        hide();
        show();
    }
    window::comeToFront(*this, startupId);
}

void Form1::bindControls() {
    const auto layouts = keyLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const KeyLayout& layout = layouts[i];
        connect(controls_.keys[i], &QAbstractButton::clicked, this,
                [this, &layout] { runKey(layout); });
    }
    connect(controls_.text1, &TextBox::clicked, this, &Form1::focusStep);
    new DisplayShortcuts(*controls_.text1, *controls_.text2);
    connect(controls_.zam, &ClosePicture::released, this, &QWidget::close);
    for (QWidget* handle : dragHandles()) {
        handle->installEventFilter(this);
    }
}

void Form1::runKey(const KeyLayout& key) {
    const engine::Focus focus = perform(key);
    controls_.text1->setText(QString::fromStdString(calculator_.state().displayText));
    if (focus == engine::Focus::ToSink) {
        focusStep();
    }
}

engine::Focus Form1::perform(const KeyLayout& key) {
    switch (key.action) {
        case KeyAction::Digit:
            return calculator_.digit(key.caption);
        case KeyAction::Comma:
            return calculator_.comma();
        case KeyAction::Backspace:
            return calculator_.backspace();
        case KeyAction::Clear:
            return calculator_.clear();
        case KeyAction::Operator:
            return calculator_.operatorKey(key.operatorIndex);
        case KeyAction::Equals:
            return calculator_.equals();
    }
    return engine::Focus::Stay;
}

void Form1::showMessage(const runtime::TranslatableText& text) {
    QMessageBox box(this);
    box.setWindowTitle(QString::fromLatin1(kTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(inTheUsersLanguage(text)));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    openMessage_ = &box;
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

void Form1::loadPosition() {
    positionPath_ = position::positionPath(stateDirectory_);
    if (!position::loadPosition(positionPath_, anchorX_, anchorY_)) {
        return;
    }
    std::vector<position::ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({toTwips(area.x(), dpi_.x), toTwips(area.y(), dpi_.y),
                           toTwips(area.width(), dpi_.x), toTwips(area.height(), dpi_.y)});
    }
    // The title strip reaches from the window's top edge, across the frame, down to the bottom of
    // the title; 32 pixels of it give a grip.
    const position::TitleStrip strip{toTwips(frameGeometry().width(), dpi_.x),
                                     kFrameTwips + kLabel1Place.top + kLabel1Place.height,
                                     toTwips(32, dpi_.x)};
    if (position::isReachable(anchorX_, anchorY_, strip, screens)) {
        move(toPixels(anchorX_, dpi_.x), toPixels(anchorY_, dpi_.y));
    }
}

void Form1::savePosition() {
    std::optional<QPoint> corner = frameGeometry().topLeft();
    if (!placeKnown_) {
        corner = nativeWatch_->placeWhenMapped();
    }
    if (!corner) {
        return;  // the file keeps the place of the last start
    }
    anchorX_ = static_cast<float>(toTwips(corner->x(), dpi_.x));
    anchorY_ = static_cast<float>(toTwips(corner->y(), dpi_.y));
    writePosition(anchorX_, anchorY_);
}

void Form1::saveLastPlace() {
    if (placesItself_ && placeKnown_ && placeUnsaved_) {
        writePosition(lastLeft_, lastTop_);
    }
}

void Form1::writePosition(float left, float top) {
    placeUnsaved_ = false;
    if (const auto saved = position::savePosition(positionPath_, left, top); !saved) {
        const std::string line =
            position::saveFailureLine(positionPath_, saved, inTheUsersLanguage);
        std::fputs(line.c_str(), stderr);
    }
}

// The client area paints itself; the window paints only the frame around it.
void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kFrameFace));
    drawBevel(painter, rect(), kDialogFrame);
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
        keepOffTaskbar(*windowHandle());
        activateWhenPainted_ = true;
    }
    focusStep();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    focusStep();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (placesItself_) {
        savePosition();
    }
    if (openMessage_) {
        openMessage_->done(QMessageBox::Ok);
    }
    event->accept();
}

void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    lastLeft_ = static_cast<float>(toTwips(frame.x(), dpi_.x));
    lastTop_ = static_cast<float>(toTwips(frame.y(), dpi_.y));
    placeUnsaved_ = true;
}

std::array<QWidget*, 3> Form1::dragHandles() const {
    return {controls_.clientArea, controls_.image1, controls_.label1};
}

// A press on the frame reaches none of the handles and does nothing.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (!std::ranges::count(dragHandles(), watched)) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& handle = static_cast<const QWidget&>(*watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pressHandle(handle, static_cast<const QMouseEvent&>(*event));
            return true;
        case QEvent::MouseMove:
            dragHandle(handle, static_cast<const QMouseEvent&>(*event));
            return true;
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return false;
    }
}

QPointF Form1::handleOrigin(const QWidget& handle) const {
    return handle.mapTo(this, QPointF(0, 0));
}

void Form1::pressHandle(const QWidget& handle, const QMouseEvent& event) {
    const QPointF inWindow = handle.mapTo(this, event.position());
    const QPointF inHandle = inWindow - handleOrigin(handle);
    anchorX_ = static_cast<float>(toTwips(inHandle.x(), dpi_.x));
    anchorY_ = static_cast<float>(toTwips(inHandle.y(), dpi_.y));
    if (!placesItself_) {
        if (dragsWindow(event.buttons(), windowState())) {
            windowHandle()->startSystemMove();
        }
        return;
    }
    placed_ = (event.globalPosition() - inWindow).toPoint();
    left_ = static_cast<float>(toTwips(placed_.x(), dpi_.x));
    top_ = static_cast<float>(toTwips(placed_.y(), dpi_.y));
}

void Form1::dragHandle(const QWidget& handle, const QMouseEvent& event) {
    if (!placesItself_ || !dragsWindow(event.buttons(), windowState())) {
        return;
    }
    // The pointer is measured from where the window was put last, not taken from the event's
    // local position: on X11, events queued before a move took effect are still relative to
    // the old place, and would throw the window too far.
    const QPointF inHandle = event.globalPosition() - QPointF(placed_) - handleOrigin(handle);
    left_ = draggedEdge(left_, static_cast<float>(toTwips(inHandle.x(), dpi_.x)), anchorX_);
    top_ = draggedEdge(top_, static_cast<float>(toTwips(inHandle.y(), dpi_.y)), anchorY_);
    placed_ = QPoint(toPixels(left_, dpi_.x), toPixels(top_, dpi_.y));
    move(placed_);
}

}  // namespace quil::window
