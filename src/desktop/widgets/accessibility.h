// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"

#include <QAccessibleWidget>
#include <QObject>
#include <QString>

namespace tiktora {

// What a screen reader says for a button: what it does ("_" minimises, "?" shows the credits); the
// alarm buttons' captions already say it.
[[nodiscard]] QString accessibleButtonName(const Button& button);

// What the clock face tells a screen reader: the time as the title shows it and, while the alarm is
// armed, the alarm time.
[[nodiscard]] QString faceDescription(const Form1& form);

// What the alarm buttons ("Alarm" or "Stop", "Alarm hour", "Alarm minutes") tell a screen reader
// besides their names: the alarm time as the alarm row shows it, so that a user who steps it hears
// the time it has come to on the button in hand.
[[nodiscard]] QString alarmButtonDescription(const Form1& form);

// The clock face as assistive tools see it: its description is made from the form when a tool reads
// it. Kept on the widget, it would change every second, and each change is an event that reaches the
// accessibility bridge whether or not a tool listens.
class ClockFaceAccessible final : public QAccessibleWidget {
public:
    ClockFaceAccessible(QWidget* face, const Form1& form);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;

private:
    const Form1& form;
};

// Lets Enter and Return press the focused push button, as Space does.
class EnterPressesButtons final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tiktora
