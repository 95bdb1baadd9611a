// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_events.h"

#include "app/on_top.h"
#include "clock/hour_angle.h"

namespace tiktora {

void loadForm1(Form1& form, Platform& platform)
{
    // True (-1) here, False on unload.
    writeOnTop(form, platform, True);
    const LocalTime now = platform.localTime();
    // Text3 holds the hour angle before the first tick: 14:30 gives 420 + 15 - 360 = 75.
    form.Text3.text = platform.doubleText(hourAngle(now.hour, now.minute));
    // The hands start hidden, as every Line is built invisible.
    form.s.visible = true;
    form.s1.visible = true;
    form.s2.visible = true;
}

void unloadForm1(Form1& form, Platform& platform)
{
    writeOnTop(form, platform, False);
}

void clickCommand6(Platform& platform)
{
    platform.setWindowState(WindowState::Minimised);
}

} // namespace tiktora
