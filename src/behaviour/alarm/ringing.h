// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"
#include "behaviour/seams/beep.h"
#include "behaviour/seams/window_frame.h"

namespace tiktora {

// "Alarm" arms the alarm (shows the alarm row and hand, caption "Stop"); "Stop" disarms it and ends
// any ringing at once. Every click beeps.
void clickCommand3(Form1& form, WindowFrame& frame, Beep& beep);

// One step of Timer1 while the alarm rings: bring the window back and to the front, beep, and
// shake it 20 twips down and right with the alarm labels opaque, or back with them transparent.
void ringStep(Form1& form, WindowFrame& frame, Beep& beep);

// Switches the ringing off and, if the last ring step left the window moved out with the alarm
// labels opaque, moves it back and clears them.
void endRinging(Form1& form, WindowFrame& frame);

} // namespace tiktora
