// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"
#include "behaviour/seams/regional_text.h"
#include "behaviour/seams/wall_clock.h"
#include "behaviour/seams/window_frame.h"

namespace tiktora {

// Runs once before the main window is first shown: keeps it above other windows, writes the hour
// angle into Text3 and shows the second, minute and hour hands where they stand (straight up).
void loadForm1(Form1& form, WallClock& clock, RegionalText& text, WindowFrame& frame);

// Runs once as the main window closes: takes it out of the always-on-top band. Nothing is saved.
void unloadForm1(Form1& form, WindowFrame& frame);

// The "_" button: minimises the main window; the clock goes on ticking.
void clickCommand6(WindowFrame& frame);

} // namespace tiktora
