// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Form1, the calculator's one window. A click travels to the engine and back in one go: the
// key's clicked() runs exactly one Calculator action; the engine calls showMessage() for each
// message box, which waits modally while the display still shows its old text; when the action
// returns, Text1 shows the engine's display text and, if the engine says Focus::ToSink, the
// focus moves to the sink Text2; where a message kept the focus on the key, the key describes
// the display to a screen reader while the focus rests there. What a key means is the engine's
// business alone. A typed key clicks the key it names (KeyboardEntry), and the focus comes back
// to the sink once its keyboard key is up; a pasted number runs its keys one after another.
// Form1 keeps the name its design gave it, as its controls do ("The design's names" in
// docs/architecture.md).

#include <QPointer>
#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/keys.h"
#include "window/controls/form_controls.h"
#include "window/desktop/shown_window_watch.h"
#include "window/desktop/taskbar_state.h"
#include "window/drag.h"
#include "window/face/twips.h"
#include "window/place_keeper.h"
#include "window/window_drag.h"

class QMessageBox;

namespace quil::window {

class KeyboardEntry;

class Form1 : public QWidget, private engine::MessageSink {
    Q_OBJECT

  public:
    // decimalSeparator: the user's separator for shown numbers. stateDirectory: the folder of
    // the position file.
    Form1(std::string decimalSeparator, std::string stateDirectory, QWidget* parent = nullptr);

    // Loads the stored position, moving the window there when it can be reached, then shows
    // the window. Where the window cannot place itself (Wayland), the position file is neither
    // read nor written. Until the window manager has said where the window is, a close saves
    // the place the X server reports for it, and while it is not even mapped, nothing. When
    // another client destroys the window, the program ends as after a close, the last known
    // place saved.
    void start();

    // Saves the window's last known place, taken from its moves, unless it is saved already:
    // for the end of a session, when the display may be gone. Asks the display nothing.
    void saveLastPlace();

    // Answers a second start of the program, passing on its startup id: the window comes out of
    // the iconified state, above whatever covers it, and asks for the focus (see comeToFront in
    // window/desktop/come_to_front.h). Its place and the display stay as they are.
    void comeToFront(const QByteArray& startupId);

    // Once started: the depth of the screen when the window cannot be drawn there, and so was
    // not shown.
    std::optional<int> undrawableDepth() const { return undrawableDepth_; }

    // The drag anchor; as the design has it, it also holds the place last loaded from or saved
    // to the position file, until the next press.
    float anchorX() const { return anchor_.x; }
    float anchorY() const { return anchor_.y; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void showMessage(const runtime::TranslatableText& text) override;
    void bindControls();
    void bindKeyboard();
    void runKey(const engine::Key& key);
    void runKeys(std::span<const engine::Key* const> keys);
    void pasteNumber();
    void focusStep();
    void holdInAnchor(const std::optional<StoredPlace>& place);
    void focusStepAfterKey();
    void keysReleased();
    void describeTheDisplayOnTheFocusedKey();

    desktop::TaskbarState
        taskbar_;  // first: its questions to the X server go out before the window is built
    face::Dpi dpi_;
    engine::Calculator calculator_;
    DragAnchor anchor_;
    controls::FormControls controls_;
    desktop::ShownWindowWatch watch_;
    PlaceKeeper place_;
    WindowDrag drag_;
    bool activateWhenPainted_ = false;  // shown: the focus is asked for once the frame stands
    QPointer<QMessageBox> openMessage_;
    KeyboardEntry* keyboard_ = nullptr;
    bool focusStepDeferred_ = false;  // until the typed keys are up
    bool messageShown_ = false;       // by the keys running now
    std::optional<int> undrawableDepth_;
};

}  // namespace quil::window
