// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/model/form1.h"
#include "ui/seams/regional_text.h"

namespace tiktora {

// "Alarm minutes": one minute on. Shows the alarm hand and draws it from the angle before it is
// brought back under 360; "59" minutes carries into the hour by the hour rule.
void clickCommand1(Form1& form, RegionalText& text);

// "Alarm hour": one hour on, "12" wrapping to "1".
void clickCommand2(Form1& form, RegionalText& text);

} // namespace tiktora
