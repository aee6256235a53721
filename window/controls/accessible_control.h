// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace quil::controls {

// The accessible side of a control whose widget class Qt does not know: the form, the close
// picture and the logo. A control with a press action gets it as a left click of its own, sent
// once the request to press has been answered.
class AccessibleControl : public QAccessibleWidget {
  public:
    AccessibleControl(QWidget* control, QAccessible::Role role, bool pressable);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    bool pressable_;
};

// Qt's hook for such controls (QAccessible::installFactory): the close picture, the logo and the
// focus sink. The form installs a hook of its own.
QAccessibleInterface* accessibleControlFor(const QString& className, QObject* object);

}  // namespace quil::controls
