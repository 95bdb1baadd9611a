// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarm/alarm_setting.h"
#include "alarm/ringing.h"

#include "fake_platform.h"

namespace tiktora::testing {

// Arms the alarm and steps it from its start (12 o'clock) to the given hour (1 to 12) and minutes.
inline void armAt(Form1& form, Platform& platform, int hour, int minutes)
{
    clickCommand3(form, platform);
    for (int step = 0; step < hour; ++step) {
        clickCommand2(form, platform);
    }
    for (int step = 0; step < minutes; ++step) {
        clickCommand1(form, platform);
    }
}

// The main window armed for an alarm time, on a fake desktop with the window at (45, 330) twips.
struct ArmedWindow {
    ArmedWindow(int hour, int minutes)
    {
        platform.left = 45;
        platform.top = 330;
        armAt(form, platform, hour, minutes);
    }

    Form1 form;
    FakePlatform platform;
};

} // namespace tiktora::testing
