// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form1.h"
#include "ui/platform.h"

#include <string_view>

namespace tiktora {

// The title's fixed start: 50 spaces, "The time is", 3 spaces; the time follows it.
constexpr std::string_view TitlePrefix = "                                                  The time is   ";

// The once-a-second tick of Timer4: reads the local time once, places the second, minute and hour
// hands, writes the angles into Text1 to Text3 and the time into the title, switches the ringing
// timer Timer1 by the alarm test (ending a ringing puts the window back in its place), and writes
// AlarmAngle into Text4.
void tick(Form1& form, Platform& platform);

// The alarm rings while the alarm row is shown (armed) and the hour hand stands on the alarm hand.
// The hour angle is rounded to single precision before it is compared.
[[nodiscard]] bool alarmMatches(const Form1& form, double hourAngle);

} // namespace tiktora
