// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/alarm/ringing.h"

#include "behaviour/alarm/alarm_rule.h"

namespace tiktora {

namespace {

// The caption is the switch: clicking while it reads "Stop" disarms.
constexpr std::string_view ArmedCaption = "Stop";
constexpr std::string_view DisarmedCaption = "Alarm";
constexpr double ShakeTwips = 20;

void shakeWindow(WindowFrame& frame, double twips)
{
    const TwipsPoint position = frame.windowPosition();
    // Reads the position once and moves both coordinates in one call.
    frame.moveWindow({static_cast<float>(position.left + twips), static_cast<float>(position.top + twips)});
}

void shakeOut(Form1& form, WindowFrame& frame)
{
    shakeWindow(frame, ShakeTwips);
    form.Text5.opaque = true;
    form.Text6.opaque = true;
    // Phase 1 marks the window as out with the labels opaque, for the next step or endRinging to
    // undo.
    form.ShakePhase = 1;
}

void shakeBack(Form1& form, WindowFrame& frame)
{
    shakeWindow(frame, -ShakeTwips);
    form.Text5.opaque = false;
    form.Text6.opaque = false;
    form.ShakePhase = 0;
}

} // namespace

void clickCommand3(Form1& form, WindowFrame& frame, Beep& beep)
{
    // Arms by default; a click while armed then undoes this in the branch below.
    form.Frame1.visible = true;
    form.s3.visible = true;
    if (form.Command3.caption == ArmedCaption) {
        form.Frame1.visible = false;
        form.s3.visible = false;
        form.Command3.caption = DisarmedCaption;
        // Ringing ends at once on "Stop", so a shaken window returns to its place.
        endRinging(form, frame);
    }
    // After disarming, Frame1 is hidden, so the caption stays "Alarm"; after arming it becomes
    // "Stop".
    if (isArmed(form)) {
        form.Command3.caption = ArmedCaption;
    }
    // Beeps on both arming and disarming.
    beep.beep();
}

void ringStep(Form1& form, WindowFrame& frame, Beep& beep)
{
    // Restores a minimised window on each step, so the ringing stays in view.
    frame.setWindowState(WindowState::Normal);
    frame.bringToFront();
    beep.beep();
    if (form.ShakePhase == 0) {
        shakeOut(form, frame);
    } else {
        shakeBack(form, frame);
    }
}

void endRinging(Form1& form, WindowFrame& frame)
{
    // Only the flag is cleared; the host stops its timer when it next syncs.
    form.Timer1.enabled = false;
    if (form.ShakePhase != 0) {
        shakeBack(form, frame);
    }
}

} // namespace tiktora
