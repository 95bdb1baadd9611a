// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarm/alarm_setting.h"

#include "clock/place_hand.h"

namespace tiktora {

namespace {

constexpr double MinuteStepDegrees = 0.5;
constexpr double HourStepDegrees = 30;
constexpr double FullTurnDegrees = 360;
constexpr double LastMinuteBeforeCarry = 58;
constexpr double MinutesTakenOnCarry = 59; // "59" carries into the hour and leaves "0"
constexpr double LastHourBeforeWrap = 11;
constexpr double HoursTakenOnWrap = 11; // "12" wraps round to "1"

double labelNumber(const Label& label, Platform& platform)
{
    return platform.textNumber(label.caption);
}

void writeNumber(Label& label, Platform& platform, double value)
{
    label.caption = platform.doubleText(value);
}

// Shows the alarm hand, steps the angle and draws the hand from the stepped, unreduced angle.
void stepAlarmHand(Form1& form, double degrees)
{
    form.s3.visible = true;
    form.AlarmAngle = static_cast<float>(form.AlarmAngle + degrees);
    PlaceHand(form.s3, form.AlarmAngle, AlarmHandTwips);
}

void reduceAlarmAngle(Form1& form)
{
    if (form.AlarmAngle >= FullTurnDegrees) {
        form.AlarmAngle = static_cast<float>(form.AlarmAngle - FullTurnDegrees);
    }
}

// "12" becomes "1"; "0" (never stepped) to "11" count up by one.
void stepHourLabel(Label& hour, Platform& platform)
{
    if (labelNumber(hour, platform) > LastHourBeforeWrap) {
        writeNumber(hour, platform, labelNumber(hour, platform) - HoursTakenOnWrap);
    } else {
        writeNumber(hour, platform, labelNumber(hour, platform) + 1);
    }
}

} // namespace

void clickCommand1(Form1& form, Platform& platform)
{
    stepAlarmHand(form, MinuteStepDegrees);
    if (labelNumber(form.Text6, platform) > LastMinuteBeforeCarry) {
        writeNumber(form.Text6, platform, labelNumber(form.Text6, platform) - MinutesTakenOnCarry);
        // The carry follows the hour rule, so the hour never counts past "12".
        stepHourLabel(form.Text5, platform);
    } else {
        writeNumber(form.Text6, platform, labelNumber(form.Text6, platform) + 1);
    }
    reduceAlarmAngle(form);
}

void clickCommand2(Form1& form, Platform& platform)
{
    stepAlarmHand(form, HourStepDegrees);
    stepHourLabel(form.Text5, platform);
    reduceAlarmAngle(form);
}

} // namespace tiktora
