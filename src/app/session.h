// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarm/beep.h"
#include "clock/wall_clock.h"
#include "credits/credits.h"
#include "ui/form1.h"
#include "ui/regional_text.h"
#include "ui/window_frame.h"

namespace tiktora {

// The desktop as the program reaches it: each rule gets only the seams it needs.
struct Desktop {
    WallClock& clock;
    RegionalText& text;
    WindowFrame& frame;
    Beep& beep;
};

// One run of the clock: the main window's model, the credits window, and every event that reaches
// them. Each event has one method, which decides what runs and runs it; whoever drives the clock
// (the Qt host, a test, a benchmark) calls these and then renders the model. Timer1 and Timer4 in
// the model say which timers run; the driver keeps them running.
class Session {
public:
    Session(Desktop desktop, Credits::WindowFactory creditsWindow);

    void load();
    void tick();
    void ringStep();
    void clickCommand1(); // "Alarm minutes"
    void clickCommand2(); // "Alarm hour"
    void clickCommand3(); // "Alarm" / "Stop"
    void clickCommand4(); // "?"
    void clickCommand6(); // "_"
    void unload();

    [[nodiscard]] const Form1& model() const { return form; }
    [[nodiscard]] const Credits& credits() const { return creditsWindow; }

private:
    // A button reacts only while the user can see it: the alarm row's buttons do nothing while the
    // row is hidden.
    [[nodiscard]] bool shown(const Button& button) const;

    Desktop desktop;
    Form1 form;
    Credits creditsWindow;
};

} // namespace tiktora
