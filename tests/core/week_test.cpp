// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/tick.h"

#include "alarm_steps.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

using testing::FakeDesktop;

// A week of ticks, one a second, with the alarm armed for 6:45 and left to ring each time. The 200 ms
// ring timer starts at the tick that finds the match, so four ring steps follow that tick and five
// each later one: 299 in a ringing, which leaves the window moved out when the minute is over.
TEST(Week, RingsFourteenTimesAndAlwaysPutsTheWindowBack)
{
    testing::ArmedWindow armed(6, 45);
    Form1& form = armed.form;
    FakeDesktop& desktop = armed.desktop;
    constexpr int SecondsInAWeek = 7 * 24 * 60 * 60;
    constexpr int RingStepsPerTick = 5;
    constexpr int RingStepsAfterFirstTick = 4;
    int ringings = 0;
    int ticks = 0;
    for (int second = 0; second < SecondsInAWeek; ++second) {
        const int ofDay = second % (24 * 60 * 60);
        const bool wasRinging = form.Timer1.enabled;
        desktop.clock.setTime({ofDay / 3600, ofDay / 60 % 60, ofDay % 60});
        desktop.sessionOn(form).tick();
        ++ticks;
        if (form.Timer1.enabled) {
            ringings += wasRinging ? 0 : 1;
            const int steps = wasRinging ? RingStepsPerTick : RingStepsAfterFirstTick;
            for (int step = 0; step < steps; ++step) {
                desktop.sessionOn(form).ringStep();
            }
        } else {
            ASSERT_TRUE(testing::inPlaceAndClear(form, desktop.frame)) << "second " << second;
        }
    }
    EXPECT_EQ(ticks, 604800);
    EXPECT_EQ(ringings, 14);
    EXPECT_EQ(form.Command3.caption, "Stop");
}

} // namespace
} // namespace tiktora
