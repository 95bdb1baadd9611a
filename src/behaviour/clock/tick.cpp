// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/tick.h"

#include "behaviour/clock/hour_angle.h"
#include "behaviour/clock/place_hand.h"

#include <cstdint>
#include <string>

namespace tiktora {

namespace {
constexpr int DegreesPerStep = 6; // per second for the second hand, per minute for the minute hand
} // namespace

double tick(Form1& form, WallClock& clock, RegionalText& text)
{
    // One reading for the whole tick, so a tick that straddles a boundary cannot mix its two sides.
    const LocalTime now = clock.localTime();
    const auto secondAngle = static_cast<std::int16_t>(now.second * DegreesPerStep);
    const auto minuteAngle = static_cast<std::int16_t>(now.minute * DegreesPerStep);
    const double hourHandAngle = hourAngle(now.hour, now.minute);

    PlaceHand(form.s, secondAngle, SecondHandTwips);
    PlaceHand(form.s1, minuteAngle, MinuteHandTwips);
    PlaceHand(form.s2, hourHandAngle, HourHandTwips);

    form.Text1.text = text.integerText(secondAngle);
    form.Text2.text = text.integerText(minuteAngle);
    form.Text3.text = text.doubleText(hourHandAngle);

    form.caption = std::string(TitlePrefix) + text.longTimeText(now);
    return hourHandAngle;
}

} // namespace tiktora
