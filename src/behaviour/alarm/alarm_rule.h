// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"
#include "behaviour/seams/regional_text.h"
#include "behaviour/seams/window_frame.h"

namespace tiktora {

// Armed: "Alarm" has been clicked and "Stop" not since. The alarm row (Frame1) is shown exactly then.
[[nodiscard]] bool isArmed(const Form1& form);

// The alarm rings while it is armed and the hour hand stands on the alarm hand. The hour angle is
// rounded to single precision before it is compared.
[[nodiscard]] bool alarmMatches(const Form1& form, double hourAngle);

// The alarm's part of the once-a-second tick: switches the ringing timer Timer1 on while the alarm
// matches the hour hand's angle, and off otherwise (ending a ringing puts the window back in its
// place), then writes AlarmAngle into Text4.
void followAlarm(Form1& form, double hourAngle, RegionalText& text, WindowFrame& frame);

} // namespace tiktora
