// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/tick.h"

#include "alarm_steps.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace tiktora {
namespace {

using testing::FakeDesktop;

// One thing that happens to the clock: a tick that reads the given time, or some ring steps.
struct Happening {
    LocalTime tickAt;
    int ringSteps = 0;
};

Happening tickAt(int hour, int minute, int second)
{
    return {{hour, minute, second}, 0};
}

Happening ring(int steps)
{
    return {{}, steps};
}

struct Jump {
    const char* name;
    std::vector<Happening> happenings;
    bool ringingAfter;
    const char* titleTime;
};

// The alarm armed for 7:30 with the window at home, and the system clock set this way and
// that between ticks, or a tick coming minutes late after a suspend.
class ClockJumpTest : public ::testing::TestWithParam<Jump> {};

TEST_P(ClockJumpTest, NextTickShowsTheTimeAndTheRingingFollowsAtOnce)
{
    testing::ArmedWindow armed(7, 30);
    Form1& form = armed.form;
    FakeDesktop& desktop = armed.desktop;
    for (const Happening& happening : GetParam().happenings) {
        if (happening.ringSteps > 0) {
            for (int step = 0; step < happening.ringSteps; ++step) {
                desktop.sessionOn(form).ringStep();
            }
        } else {
            desktop.clock.setTime(happening.tickAt);
            desktop.sessionOn(form).tick();
        }
    }
    EXPECT_EQ(form.Timer1.enabled, GetParam().ringingAfter);
    EXPECT_EQ(form.caption.substr(TitlePrefix.size()), GetParam().titleTime);
    if (!form.Timer1.enabled) {
        EXPECT_TRUE(testing::inPlaceAndClear(form, desktop.frame));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, ClockJumpTest,
    ::testing::Values(
        Jump{"SecondsForwardIntoTheMinute", {tickAt(7, 29, 58), tickAt(7, 30, 3)}, true, "07:30:03"},
        Jump{"SecondsBackOutOfTheMinute", {tickAt(7, 30, 0), ring(3), tickAt(7, 29, 58)}, false, "07:29:58"},
        Jump{"MinutesForwardIntoTheMinute", {tickAt(7, 20, 0), tickAt(7, 30, 10)}, true, "07:30:10"},
        Jump{"MinutesForwardPastTheMinute", {tickAt(7, 29, 59), tickAt(7, 36, 0)}, false, "07:36:00"},
        Jump{"MinutesBackIntoTheMinute", {tickAt(7, 45, 0), tickAt(7, 30, 20)}, true, "07:30:20"},
        Jump{"TwelveHoursForwardStillMatching", {tickAt(7, 30, 5), ring(5), tickAt(19, 30, 6)}, true, "19:30:06"},
        Jump{"TwelveHoursAndAMinuteForward", {tickAt(7, 30, 5), ring(5), tickAt(19, 31, 6)}, false, "19:31:06"},
        Jump{"TwelveHoursBackStillMatching", {tickAt(19, 30, 5), ring(1), tickAt(7, 30, 6)}, true, "07:30:06"},
        Jump{"SuspendedThroughTheMinute", {tickAt(7, 25, 0), tickAt(7, 34, 0)}, false, "07:34:00"},
        Jump{"SuspendedWhileRinging", {tickAt(7, 30, 30), ring(7), tickAt(7, 45, 0)}, false, "07:45:00"},
        Jump{"ResumedIntoTheMinute", {tickAt(7, 2, 0), tickAt(7, 30, 40)}, true, "07:30:40"}),
    [](const ::testing::TestParamInfo<Jump>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiktora
