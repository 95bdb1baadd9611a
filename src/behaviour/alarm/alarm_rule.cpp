// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/alarm/alarm_rule.h"

#include "behaviour/alarm/ringing.h"

namespace tiktora {

bool isArmed(const Form1& form)
{
    // Frame1's visibility is the armed state itself.
    return form.Frame1.visible;
}

bool alarmMatches(const Form1& form, double hourAngle)
{
    // The hour angle moves in steps of 0.5, which float holds exactly, so 75.0 equals an
    // AlarmAngle of 75. It depends only on hour and minute, so a match holds for every tick of
    // that minute.
    return static_cast<float>(hourAngle) == form.AlarmAngle && isArmed(form);
}

void followAlarm(Form1& form, double hourAngle, RegionalText& text, WindowFrame& frame)
{
    if (alarmMatches(form, hourAngle)) {
        form.Timer1.enabled = true;
    } else {
        // Each tick without a match ends ringing; the window moves back only if it was shaken out.
        endRinging(form, frame);
    }
    form.Text4.text = text.singleText(form.AlarmAngle);
}

} // namespace tiktora
