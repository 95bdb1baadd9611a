// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/alarm/alarm_setting.h"

#include "behaviour/clock/place_hand.h"

namespace tiktora {

namespace {

constexpr double MinuteStepDegrees = 0.5;
constexpr double HourStepDegrees = 30;
constexpr double FullTurnDegrees = 360;
constexpr double LastMinuteBeforeCarry = 58;
constexpr double MinutesTakenOnCarry = 59; // "59" carries into the hour and leaves "0"
constexpr double LastHourBeforeWrap = 11;
constexpr double HoursTakenOnWrap = 11; // "12" wraps round to "1"

double labelNumber(const Label& label, RegionalText& text)
{
    return text.textNumber(label.caption);
}

void writeNumber(Label& label, RegionalText& text, double value)
{
    label.caption = text.doubleText(value);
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
void stepHourLabel(Label& hour, RegionalText& text)
{
    if (labelNumber(hour, text) > LastHourBeforeWrap) {
        writeNumber(hour, text, labelNumber(hour, text) - HoursTakenOnWrap);
    } else {
        writeNumber(hour, text, labelNumber(hour, text) + 1);
    }
}

} // namespace

void clickCommand1(Form1& form, RegionalText& text)
{
    stepAlarmHand(form, MinuteStepDegrees);
    if (labelNumber(form.Text6, text) > LastMinuteBeforeCarry) {
        writeNumber(form.Text6, text, labelNumber(form.Text6, text) - MinutesTakenOnCarry);
        // The carry follows the hour rule, so the hour never counts past "12".
        stepHourLabel(form.Text5, text);
    } else {
        writeNumber(form.Text6, text, labelNumber(form.Text6, text) + 1);
    }
    reduceAlarmAngle(form);
}

void clickCommand2(Form1& form, RegionalText& text)
{
    stepAlarmHand(form, HourStepDegrees);
    stepHourLabel(form.Text5, text);
    reduceAlarmAngle(form);
}

std::string alarmTimeShown(const Form1& form)
{
    const std::string& minutes = form.Text6.caption;
    return form.Text5.caption + (minutes.size() == 1 ? ":0" : ":") + minutes;
}

} // namespace tiktora
