// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"
#include "behaviour/seams/regional_text.h"
#include "behaviour/seams/wall_clock.h"

#include <string_view>

namespace tiktora {

// The title's fixed start: 50 spaces, "The time is", 3 spaces; the time follows it.
constexpr std::string_view TitlePrefix = "                                                  The time is   ";

// The clock's part of the once-a-second tick of Timer4: reads the local time once, places the
// second, minute and hour hands, writes the angles into Text1 to Text3 and the time into the title.
// Returns the hour hand's angle, which the alarm is tested against.
double tick(Form1& form, WallClock& clock, RegionalText& text);

} // namespace tiktora
