// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/accessibility.h"

#include "behaviour/alarm/alarm_rule.h"
#include "behaviour/alarm/alarm_setting.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tiktora {

// Only the two buttons with these names get a spoken name of their own. Any other button is named
// by its caption, exactly as it stands.
QString accessibleButtonName(const Button& button)
{
    if (button.name == "Command6") {
        return QStringLiteral("Minimise");
    }
    if (button.name == "Command4") {
        return QStringLiteral("Credits");
    }
    return QString::fromStdString(button.caption);
}

QString faceDescription(const Form1& form)
{
    // simplified() trims the caption and collapses each run of whitespace to one space, so the
    // title's spacing never reaches the screen reader.
    QString time = QString::fromStdString(form.caption).simplified();
    if (!isArmed(form)) {
        return time;
    }
    // When the alarm is armed, the result has the form "<time>. Alarm time <shown alarm time>."
    return QStringLiteral("%1. %2.").arg(time, alarmButtonDescription(form));
}

QString alarmButtonDescription(const Form1& form)
{
    return QStringLiteral("Alarm time %1").arg(QString::fromStdString(alarmTimeShown(form)));
}

ClockFaceAccessible::ClockFaceAccessible(QWidget* face, const Form1& form) : QAccessibleWidget(face), form(form) {}

QString ClockFaceAccessible::text(QAccessible::Text kind) const
{
    // Only the description is built from the form, and it is built fresh at each read. The name
    // and every other text come from the widget as usual.
    return kind == QAccessible::Description ? faceDescription(form) : QAccessibleWidget::text(kind);
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // Events that are not key presses pass on untouched, as do other keys and key presses on
    // objects that are not buttons. Returning true after the click consumes the key, so the button
    // does not also handle it.
    if (button == nullptr || (key != Qt::Key_Return && key != Qt::Key_Enter)) {
        return false;
    }
    button->click();
    return true;
}

} // namespace tiktora
