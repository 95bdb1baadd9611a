// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/credits/credits.h"
#include "behaviour/model/form1.h"
#include "behaviour/seams/beep.h"
#include "behaviour/seams/regional_text.h"
#include "behaviour/seams/wall_clock.h"
#include "behaviour/seams/window_frame.h"

namespace tiktora {

// The desktop as the program reaches it: each rule gets only the seams it needs.
struct Desktop {
    WallClock& clock;
    RegionalText& text;
    WindowFrame& frame;
    Beep& beep;
};

// One run of the clock: every event that reaches the main window's model and the credits window.
// Each event has one method, which decides what runs and runs it; whoever drives the clock (the Qt
// host, a test, a benchmark) builds the model and what shows it first, then the session on them,
// calls these methods and then renders the model. Timer1 and Timer4 in the model say which timers
// run; the driver keeps them running.
class Session {
public:
    Session(Form1& form, Desktop desktop, Credits::WindowFactory creditsWindow);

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

    Form1& form;
    Desktop desktop;
    Credits creditsWindow;
};

} // namespace tiktora
