// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/session/session.h"

#include "behaviour/alarm/alarm_rule.h"
#include "behaviour/alarm/alarm_setting.h"
#include "behaviour/alarm/ringing.h"
#include "behaviour/clock/tick.h"
#include "behaviour/window/window_events.h"

#include <utility>

namespace tiktora {

// Only references are kept. The model and each seam behind Desktop must outlive the session. The
// factory is handed to Credits, which alone opens the credits window.
Session::Session(Form1& model, Desktop seams, Credits::WindowFactory creditsWindowFactory)
    : form(model),
      desktop(seams),
      creditsWindow(std::move(creditsWindowFactory))
{
}

bool Session::shown(const Button& button) const
{
    // Only one level of container is checked. A button with no container needs only its own
    // visibility, and one inside Frame1 also needs the frame shown.
    return button.visible && (button.container == nullptr || button.container->visible);
}

void Session::load()
{
    loadForm1(form, desktop.clock, desktop.text, desktop.frame);
}

void Session::tick()
{
    // The hour angle this tick computed is handed on, so followAlarm works from the same clock
    // reading.
    const double hourAngle = tiktora::tick(form, desktop.clock, desktop.text);
    followAlarm(form, hourAngle, desktop.text, desktop.frame);
}

void Session::ringStep()
{
    tiktora::ringStep(form, desktop.frame, desktop.beep);
}

void Session::clickCommand1()
{
    // Only Command1 and Command2 sit inside Frame1 and are gated here; the Command3, Command4 and
    // Command6 clicks run unchecked.
    if (shown(form.Command1)) {
        tiktora::clickCommand1(form, desktop.text);
    }
}

void Session::clickCommand2()
{
    if (shown(form.Command2)) {
        tiktora::clickCommand2(form, desktop.text);
    }
}

void Session::clickCommand3()
{
    tiktora::clickCommand3(form, desktop.frame, desktop.beep);
}

void Session::clickCommand4()
{
    creditsWindow.clickCommand4();
}

void Session::clickCommand6()
{
    tiktora::clickCommand6(desktop.frame);
}

void Session::unload()
{
    unloadForm1(form, desktop.frame);
}

} // namespace tiktora
