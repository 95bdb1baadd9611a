// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"
#include "behaviour/seams/regional_text.h"

#include <string>

namespace tiktora {

// "Alarm minutes": one minute on. Shows the alarm hand and draws it from the angle before it is
// brought back under 360; "59" minutes carries into the hour by the hour rule.
void clickCommand1(Form1& form, RegionalText& text);

// "Alarm hour": one hour on, "12" wrapping to "1".
void clickCommand2(Form1& form, RegionalText& text);

// The alarm time as the alarm row reads, from its hour and minutes labels, in the way a time is
// written: "7:30", "12:05"; "0:00" before the first step.
[[nodiscard]] std::string alarmTimeShown(const Form1& form);

} // namespace tiktora
