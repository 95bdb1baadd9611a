// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/window/window_events.h"

#include "behaviour/clock/hour_angle.h"
#include "behaviour/window/on_top.h"

namespace tiktora {

void loadForm1(Form1& form, WallClock& clock, RegionalText& text, WindowFrame& frame)
{
    // Written through writeOnTop so the window frame and form.OnTop agree from the start.
    writeOnTop(form, frame, True);
    const LocalTime now = clock.localTime();
    // Only Text3 is written here; the second and minute stores keep their "180" until the first
    // tick.
    form.Text3.text = text.doubleText(hourAngle(now.hour, now.minute));
    form.s.visible = true;
    form.s1.visible = true;
    form.s2.visible = true;
}

void unloadForm1(Form1& form, WindowFrame& frame)
{
    writeOnTop(form, frame, False);
}

void clickCommand6(WindowFrame& frame)
{
    frame.setWindowState(WindowState::Minimised);
}

} // namespace tiktora
