// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarm/ringing.h"

namespace tiktora {

namespace {

// The caption doubles as the armed state: clickCommand3 compares it with "Stop" to decide whether
// this click disarms.
constexpr std::string_view ArmedCaption = "Stop";
constexpr std::string_view DisarmedCaption = "Alarm";
// Ring steps alternate +20 and -20, so each pair of steps leaves the window where it started.
constexpr double ShakeTwips = 20;

void shakeWindow(Platform& platform, double twips)
{
    // Both edges move by the same amount, so positive twips shift the window down and right; top
    // is written before left.
    platform.setWindowTop(static_cast<float>(platform.windowTop() + twips));
    platform.setWindowLeft(static_cast<float>(platform.windowLeft() + twips));
}

void shakeOut(Form1& form, Platform& platform)
{
    shakeWindow(platform, ShakeTwips);
    form.Text5.opaque = true;
    form.Text6.opaque = true;
    // Phase 1 records that the window is out, so the next ring step or endRinging moves it back.
    form.ShakePhase = 1;
}

void shakeBack(Form1& form, Platform& platform)
{
    shakeWindow(platform, -ShakeTwips);
    form.Text5.opaque = false;
    form.Text6.opaque = false;
    form.ShakePhase = 0;
}

} // namespace

void clickCommand3(Form1& form, Platform& platform)
{
    // Shown first so that a click while disarmed arms; the armed branch below undoes this, and the
    // visibility test after it then leaves "Alarm" in place.
    form.Frame1.visible = true;
    form.s3.visible = true;
    if (form.Command3.caption == ArmedCaption) {
        form.Frame1.visible = false;
        form.s3.visible = false;
        form.Command3.caption = DisarmedCaption;
        endRinging(form, platform);
    }
    if (form.Frame1.visible) {
        form.Command3.caption = ArmedCaption;
    }
    platform.beep();
}

void ringStep(Form1& form, Platform& platform)
{
    platform.setWindowState(WindowState::Normal);
    platform.bringToFront();
    platform.beep();
    // Phase 0 shakes out and phase 1 shakes back, so successive steps swing the window to and fro.
    if (form.ShakePhase == 0) {
        shakeOut(form, platform);
    } else {
        shakeBack(form, platform);
    }
}

void endRinging(Form1& form, Platform& platform)
{
    form.Timer1.enabled = false;
    // Moves back only when out; a window already in place is left alone.
    if (form.ShakePhase != 0) {
        shakeBack(form, platform);
    }
}

} // namespace tiktora
