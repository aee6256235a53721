// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QWindow>

#include "form_fixture.h"
#include "position/position_file.h"
#include "window/controls/close_picture.h"
#include "window/drag.h"

namespace quil::window::test {
namespace {

// Drives the pointer through the form's native window, the way the platform does, so that Qt's
// implicit grab and the event routing take part.
class FormDragTest : public FormTest {
  protected:
    // Puts the form at one spot before each test; the events are processed first so that start_
    // holds the position the window really took, not the one asked for.
    void SetUp() override {
        FormTest::SetUp();
        openForm();
        form_->move(300, 200);
        QApplication::processEvents();
        start_ = form_->pos();
    }

    QWindow& window() const { return *form_->windowHandle(); }

    // A place in a control's own pixels, on the screen.
    QPoint onScreen(const char* name, QPoint inControl) const {
        return control(name).mapToGlobal(inControl);
    }

    // Mouse events go to the window in its own coordinates, so the global point is converted
    // afresh at each call: while a drag moves the window, the same screen point falls on another
    // local one.
    QPoint local(QPoint global) const { return global - window().position(); }
    void press(Qt::MouseButton button, QPoint global) {
        QTest::mousePress(&window(), button, {}, local(global));
    }
    void release(Qt::MouseButton button, QPoint global) {
        QTest::mouseRelease(&window(), button, {}, local(global));
    }
    // Moves the pointer to the target in a few steps.
    void travel(QPoint from, QPoint to) {
        // Multiplying before dividing makes the last step land exactly on the target: for 37
        // pixels the steps are 9, 19, 28 and 37, where 4 times a rounded quarter would stop at 36.
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(&window(), local(from + (to - from) * step / 4));
        }
    }

    QPoint start_;
};

struct HandleCase {
    const char* handle;
    QPoint inHandle;
    QPoint distance;
};

// The cases run on from one another without putting the window back: from (300, 200) the first
// leaves it at (337, 177) and the last at (246, 318).
const HandleCase kHandles[] = {
    {"ClientArea", {150, 168}, {37, -23}}, {"ClientArea", {270, 60}, {-120, 90}},
    {"ClientArea", {0, 174}, {15, -12}},   {"Image1", {10, 10}, {-41, 19}},
    {"Label1", {30, 7}, {55, 44}},
};

TEST_F(FormDragTest, LeftDragOnAHandleMovesTheWindowWithThePointer) {
    for (const HandleCase& c : kHandles) {
        SCOPED_TRACE(c.handle);
        const QPoint before = form_->pos();
        const QPoint grip = onScreen(c.handle, c.inHandle);
        press(Qt::LeftButton, grip);
        travel(grip, grip + c.distance);
        release(Qt::LeftButton, grip + c.distance);
        EXPECT_EQ(form_->pos(), before + c.distance);
    }
}

TEST_F(FormDragTest, PressWithAnyButtonSetsTheAnchorInTheHandlesTwips) {
    const struct {
        Qt::MouseButton button;
        const char* handle;
        QPoint inHandle;
    } cases[] = {{Qt::RightButton, "ClientArea", {100, 60}},
                 {Qt::MiddleButton, "Image1", {5, 7}},
                 {Qt::RightButton, "Label1", {30, 7}},
                 {Qt::LeftButton, "Label1", {2, 11}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        const QPoint grip = onScreen(c.handle, c.inHandle);
        press(c.button, grip);
        // One pixel is 15 twips, so a press at (100, 60) must give 1500 and 900; such whole
        // numbers are exact in a float and can be compared directly.
        EXPECT_EQ(form_->anchorX(), c.inHandle.x() * 15.0f);
        EXPECT_EQ(form_->anchorY(), c.inHandle.y() * 15.0f);
        travel(grip, grip + QPoint(20, 20));
        release(c.button, grip + QPoint(20, 20));
        if (c.button != Qt::LeftButton) {
            EXPECT_EQ(form_->pos(), start_);
        }
        // The left button does drag the window, so a following case has to compare with wherever
        // this one left it.
        start_ = form_->pos();
    }
}

TEST_F(FormDragTest, OnlyTheLeftButtonAloneDrags) {
    const QPoint grip = onScreen("ClientArea", {150, 168});
    press(Qt::LeftButton, grip);
    press(Qt::RightButton, grip);
    travel(grip, grip + QPoint(30, 30));
    EXPECT_EQ(form_->pos(), start_);
    release(Qt::RightButton, grip + QPoint(30, 30));
    travel(grip + QPoint(30, 30), grip + QPoint(50, 10));
    release(Qt::LeftButton, grip + QPoint(50, 10));
    // The movement made while both buttons were down is caught up: the window ends (50, 10) from
    // its start, the whole way from the grip, not just the (20, -20) of the second travel.
    EXPECT_EQ(form_->pos(), start_ + QPoint(50, 10));
}

TEST_F(FormDragTest, NoDragFromAKeyTheDisplayTheClosePictureOrTheFrame) {
    const struct {
        const char* control;
        QPoint inControl;
    } cases[] = {{"Command1_5", {18, 14}}, {"Command3_1", {2, 2}}, {"Command9", {30, 25}},
                 {"Text1", {100, 17}},     {"zam", {6, 6}},        {"Form1", {1, 90}},
                 {"Form1", {140, 180}},    {"Form1", {280, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QPoint grip = onScreen(c.control, c.inControl);
        const QPoint background = onScreen("ClientArea", {140, 60});
        for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
            SCOPED_TRACE(button);
            // A right press on the background first puts the anchor at a known (120, 900); the
            // press under test must then leave it there.
            press(Qt::RightButton, onScreen("ClientArea", {8, 60}));
            release(Qt::RightButton, onScreen("ClientArea", {8, 60}));
            press(button, grip);
            EXPECT_EQ(form_->anchorX(), 8 * 15.0f);
            EXPECT_EQ(form_->anchorY(), 60 * 15.0f);
            // Out of the control and onto the background, the button still down.
            travel(grip, background);
            EXPECT_EQ(form_->pos(), start_);
            // Releasing the left button after a press on zam would close the form, which the
            // remaining cases still need.
            if (std::string_view(c.control) != "zam" || button != Qt::LeftButton) {
                release(button, background);
            }
        }
    }
}

TEST_F(FormDragTest, ClosePicturePressLooksPressedAndReleaseAnywhereCloses) {
    const auto& zam = control<controls::ClosePicture>("zam");
    const QPoint grip = onScreen("zam", {6, 6});
    press(Qt::LeftButton, grip);
    EXPECT_TRUE(zam.isPressed());
    travel(grip, onScreen("Command1_5", {10, 10}));
    EXPECT_TRUE(form_->isVisible());
    // The picture got the press, so it gets this release too, although the pointer is over another
    // control by now.
    release(Qt::LeftButton, onScreen("Command1_5", {10, 10}));
    EXPECT_FALSE(zam.isPressed());
    EXPECT_FALSE(form_->isVisible());

    float left = 0;
    float top = 0;
    ASSERT_TRUE(position::loadPosition(positionPath(), left, top));
    EXPECT_EQ(left, start_.x() * 15.0f);
    EXPECT_EQ(top, start_.y() * 15.0f);
}

TEST_F(FormDragTest, ClosePictureIgnoresOtherButtons) {
    const auto& zam = control<controls::ClosePicture>("zam");
    const QPoint grip = onScreen("zam", {6, 6});
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        press(button, grip);
        EXPECT_FALSE(zam.isPressed());
        release(button, grip);
        EXPECT_TRUE(form_->isVisible());
    }
    // The position file is written on closing, so its absence also shows that no close took place.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(positionPath())));
}

// The new edge is edge + pointer - anchor, 4500 + 1650 - 1500 = 4650 in the first case, and it may
// go below zero.
TEST(DraggedEdgeTest, WorksInDoubleAndKeepsAFloat) {
    const struct {
        const char* what;
        float edge;
        float pointer;
        float anchor;
        float expected;
    } cases[] = {
        {"pointer travel", 4500, 1650, 1500, 4650},
        {"back past zero", 150, 30, 600, -420},
        {"fraction of a loaded edge kept", 1234.5f, 270, 255, 1249.5f},
        // In float, edge + pointer would round away the one twip before the anchor comes off.
        {"no float rounding in between", 16777216.0f, 1, 1, 16777216.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The comparison has to be exact: arithmetic in float would give 16777215 in the last
        // case, a neighbouring float that EXPECT_FLOAT_EQ would accept.
        EXPECT_EQ(draggedEdge(c.edge, c.pointer, c.anchor), c.expected);
    }
}

// Buttons count as a whole set, so left plus another is refused, while WindowActive is a state
// flag that must not stop a drag: a plain test for WindowNoState would fail the second case.
TEST(DragsWindowTest, LeftButtonAloneInTheNormalState) {
    const struct {
        const char* what;
        Qt::MouseButtons buttons;
        Qt::WindowStates states;
        bool drags;
    } cases[] = {
        {"left, normal", Qt::LeftButton, Qt::WindowNoState, true},
        {"left, active", Qt::LeftButton, Qt::WindowActive, true},
        {"left and right", Qt::LeftButton | Qt::RightButton, Qt::WindowNoState, false},
        {"left and middle", Qt::LeftButton | Qt::MiddleButton, Qt::WindowNoState, false},
        {"right", Qt::RightButton, Qt::WindowNoState, false},
        {"none", Qt::NoButton, Qt::WindowNoState, false},
        {"left, minimized", Qt::LeftButton, Qt::WindowMinimized, false},
        {"left, maximized", Qt::LeftButton, Qt::WindowMaximized, false},
        {"left, full screen", Qt::LeftButton, Qt::WindowFullScreen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dragsWindow(c.buttons, c.states), c.drags);
    }
}

// A Wayland client cannot set the place of its own top-level window. The platform name can carry a
// suffix, as in wayland-egl, so comparing with wayland alone would fail two cases.
TEST(PlacesItselfTest, EveryPlatformButWayland) {
    const struct {
        const char* platform;
        bool placesItself;
    } cases[] = {
        {"xcb", true},      {"offscreen", true},    {"eglfs", true},
        {"wayland", false}, {"wayland-egl", false}, {"wayland-xcomposite-glx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        EXPECT_EQ(placesItself(QString::fromLatin1(c.platform)), c.placesItself);
    }
}

}  // namespace
}  // namespace quil::window::test
