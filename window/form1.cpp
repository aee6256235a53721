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
#include "window/controls/accessibility.h"
#include "window/controls/close_picture.h"
#include "window/controls/display.h"
#include "window/controls/display_shortcuts.h"
#include "window/controls/form_layout.h"
#include "window/controls/key_button.h"
#include "window/controls/logo.h"
#include "window/controls/text_box.h"
#include "window/desktop/come_to_front.h"
#include "window/desktop/native_window_watch.h"
#include "window/desktop/place_correction.h"
#include "window/desktop/taskbar_state.h"
#include "window/desktop/x11_connection.h"
#include "window/drag.h"
#include "window/face/bevel.h"
#include "window/face/pictures.h"

namespace quil::window {

namespace {

// The engine's messages that read in the user's language; the division by zero's is the same in
// every language.
[[maybe_unused]] constexpr const char* kTranslatedMessages[] = {
    QT_TRANSLATE_NOOP("Messages", "Overflow"),
    QT_TRANSLATE_NOOP("Messages", "Invalid operation"),
};

// The line on stderr for a failed save, in the user's language.
std::string saveFailureReport(const std::string& path, position::SaveResult saved) {
    const std::string notKept =
        QCoreApplication::translate("Form1",
                                    "sevrondale-quilnorth: the window's place was not kept: ")
            .toStdString();
    const std::string noStateDirectory =
        QCoreApplication::translate("Form1", "no state directory (no XDG_STATE_HOME, no home)")
            .toStdString();
    return position::saveFailureLine(path, saved, {notKept, noStateDirectory});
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

void Form1::showMessage(std::string_view text) {
    QMessageBox box(this);
    box.setWindowTitle(QString::fromLatin1(kTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(QCoreApplication::translate("Messages", std::string(text).c_str()));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    openMessage_ = &box;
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
        std::fputs(saveFailureReport(positionPath_, saved).c_str(), stderr);
    }
}

// The client area paints itself; the window paints only the frame around it.
void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kFrameFace));
    drawBevel(painter, rect(), kDialogFrame);
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt's own show comes before the native window is mapped, the one moment when its state
    // may be set directly; window managers that leave such a window unfocused get asked.
    if (!event->spontaneous() && windowHandle() != nullptr) {
        keepOffTaskbar(*windowHandle());
        QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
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
