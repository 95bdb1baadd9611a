// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/tick.h"

#include "alarm/ringing.h"
#include "clock/hour_angle.h"
#include "clock/place_hand.h"

#include <cstdint>
#include <string>

namespace tiktora {

namespace {
constexpr int DegreesPerStep = 6; // per second for the second hand, per minute for the minute hand
} // namespace

bool alarmMatches(const Form1& form, double hourAngle)
{
    return static_cast<float>(hourAngle) == form.AlarmAngle && form.Frame1.visible;
}

void tick(Form1& form, Platform& platform)
{
    // One reading for the whole tick, so a tick that straddles a boundary cannot mix its two sides.
    const LocalTime now = platform.localTime();
    const auto secondAngle = static_cast<std::int16_t>(now.second * DegreesPerStep);
    const auto minuteAngle = static_cast<std::int16_t>(now.minute * DegreesPerStep);
    const double hourHandAngle = hourAngle(now.hour, now.minute);

    PlaceHand(form.s, secondAngle, SecondHandTwips);
    PlaceHand(form.s1, minuteAngle, MinuteHandTwips);
    PlaceHand(form.s2, hourHandAngle, HourHandTwips);

    form.Text1.text = platform.integerText(secondAngle);
    form.Text2.text = platform.integerText(minuteAngle);
    form.Text3.text = platform.doubleText(hourHandAngle);

    form.caption = std::string(TitlePrefix) + platform.longTimeText(now);

    if (alarmMatches(form, hourHandAngle)) {
        form.Timer1.enabled = true;
    } else {
        endRinging(form, platform);
    }
    form.Text4.text = platform.singleText(form.AlarmAngle);
}

} // namespace tiktora
