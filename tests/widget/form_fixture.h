// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "window/form1.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quil::window::test {

// A shown and active Form1 whose position file lives in a folder of its own.
class FormTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the form and runs its start; the display shows numbers with the given separator.
    void openForm(std::string separator = ",");

    // The control of that name; "Form1" is the form itself, "ClientArea" the area inside its
    // frame.
    QWidget& control(const char* name) const;
    template <class T>
    T& control(const char* name) const {
        auto* typed = qobject_cast<T*>(&control(name));
        if (typed == nullptr) {
            throw std::runtime_error(std::string("no control of that kind: ") + name);
        }
        return *typed;
    }

    // Where the control lies in the window, frame included, in pixels.
    QRect placeInWindow(const char* name) const;

    // The window as it is on the screen, in device pixels.
    QImage grabbed() const;
    // The device pixel ratio of the screen the form is on.
    qreal ratio() const;
    // The device pixel of the window where a point of the window's pixels falls, rounded as Qt
    // rounds a widget's edges.
    QPoint toDevice(QPoint inWindow) const;
    // The device pixels that show the control.
    QRect devicePlace(const char* name) const;
    // The width in device pixels of an edge line one pixel wide.
    int line() const;

    QString display() const;
    // The control that has, or gets back on activation, the form's keyboard focus.
    QString focusName() const;
    void click(const char* key) const;
    void clickAll(std::initializer_list<const char*> keys) const;
    std::string positionPath() const;

    QTemporaryDir stateDirectory_;
    std::unique_ptr<Form1> form_;
};

}  // namespace quil::window::test
