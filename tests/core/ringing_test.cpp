// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/alarm/alarm_setting.h"
#include "behaviour/alarm/ringing.h"
#include "behaviour/clock/tick.h"

#include "alarm_steps.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

using testing::FakeDesktop;
using Calls = std::vector<std::string>;

// The main window armed for 7:30, on a fake desktop at 19:29:59 with the window at home.
class RingingTest : public ::testing::Test {
protected:
    // Arming for 7:30 beeps, so the counter is reset to let each test count only its own beeps.
    RingingTest()
    {
        desktop.frame.left = testing::HomeLeft;
        desktop.frame.top = testing::HomeTop;
        testing::armAt(form, desktop, 7, 30);
        desktop.clock.setTime({19, 29, 59});
        desktop.beep.beeps = 0;
    }

    // Each tick makes a fresh session on the same form and desktop, so all state the tests look at
    // lives in those two objects.
    void tickAt(LocalTime time)
    {
        desktop.clock.setTime(time);
        desktop.sessionOn(form).tick();
    }

    // Calls ringStep directly, without checking Timer1, so steps can be taken even when nothing is
    // ringing.
    void ringSteps(int count)
    {
        for (int step = 0; step < count; ++step) {
            ringStep(form, desktop.frame, desktop.beep);
        }
    }

    Form1 form;
    FakeDesktop desktop;
};

// Command3 toggles between "Stop", meaning armed with Frame1 and s3 shown, and "Alarm", meaning
// disarmed with both hidden.
TEST_F(RingingTest, ArmsAndDisarmsByTheCaptionWithABeepEachTime)
{
    EXPECT_EQ(form.Command3.caption, "Stop");
    EXPECT_TRUE(form.Frame1.visible);
    EXPECT_TRUE(form.s3.visible);

    clickCommand3(form, desktop.frame, desktop.beep);
    EXPECT_EQ(form.Command3.caption, "Alarm");
    EXPECT_FALSE(form.Frame1.visible);
    EXPECT_FALSE(form.s3.visible);

    clickCommand3(form, desktop.frame, desktop.beep);
    EXPECT_EQ(form.Command3.caption, "Stop");
    EXPECT_TRUE(form.Frame1.visible);
    EXPECT_EQ(desktop.beep.beeps, 2);
    // The alarm time survives disarming and arming.
    EXPECT_EQ(form.AlarmAngle, 225);
    EXPECT_EQ(form.Text5.caption, "7");
    EXPECT_EQ(form.Text6.caption, "30");
}

// On a 12-hour dial, 7:30 matches both 19:30 and 7:30 and rings for every second of that minute.
// Leaving the minute stops the timer but keeps the alarm armed.
TEST_F(RingingTest, RingsForTheWholeMatchingMinuteAndStaysArmed)
{
    tickAt({19, 29, 59});
    EXPECT_FALSE(form.Timer1.enabled);
    tickAt({19, 30, 0});
    EXPECT_TRUE(form.Timer1.enabled);
    tickAt({19, 30, 59});
    EXPECT_TRUE(form.Timer1.enabled);
    tickAt({19, 31, 0});
    EXPECT_FALSE(form.Timer1.enabled);
    EXPECT_EQ(form.Command3.caption, "Stop");
    tickAt({7, 30, 0});
    EXPECT_TRUE(form.Timer1.enabled);
}

// The first step restores and raises the window, beeps, moves it, makes the labels opaque and sets
// ShakePhase to 1. The second step beeps again and puts everything back.
TEST_F(RingingTest, EachRingStepRestoresRaisesBeepsAndShakes)
{
    tickAt({19, 30, 0});
    desktop.frame.windowCalls.clear();

    ringStep(form, desktop.frame, desktop.beep);
    EXPECT_EQ(desktop.frame.windowCalls, (Calls{"restore", "bring to front"}));
    EXPECT_EQ(desktop.beep.beeps, 1);
    EXPECT_EQ(desktop.frame.left, 65);
    EXPECT_EQ(desktop.frame.top, 350);
    EXPECT_TRUE(form.Text5.opaque);
    EXPECT_TRUE(form.Text6.opaque);
    EXPECT_EQ(form.ShakePhase, 1);

    ringStep(form, desktop.frame, desktop.beep);
    EXPECT_EQ(desktop.beep.beeps, 2);
    EXPECT_TRUE(testing::inPlaceAndClear(form, desktop.frame));
}

// Starting from odd coordinates, six steps (an even count) return the window exactly there, so the
// shake undoes its own offset rather than jumping to a fixed home.
TEST_F(RingingTest, ShakesAndReturnsExactlyFromAnyPlace)
{
    desktop.frame.left = 1234.5F;
    desktop.frame.top = 7.25F;
    ringSteps(6);
    EXPECT_EQ(desktop.frame.left, 1234.5F);
    EXPECT_EQ(desktop.frame.top, 7.25F);
}

// How many ring steps are taken, and whether the ringing then ends by clicking Stop or by the
// alarm minute passing.
struct RingEnd {
    const char* name;
    int steps;
    bool byStop;
};

class RingEndTest : public RingingTest, public ::testing::WithParamInterface<RingEnd> {};

// However many steps a ringing had and however it ends, the window is back where it was.
TEST_P(RingEndTest, LeavesTheWindowInPlaceAndTheLabelsClear)
{
    tickAt({19, 30, 0});
    ringSteps(GetParam().steps);
    if (GetParam().byStop) {
        clickCommand3(form, desktop.frame, desktop.beep);
    } else {
        tickAt({19, 31, 0});
    }
    EXPECT_FALSE(form.Timer1.enabled);
    EXPECT_TRUE(testing::inPlaceAndClear(form, desktop.frame));
}

// Both odd and even step counts are tried, and so is zero, so that an ending in either shake phase
// must restore the window.
INSTANTIATE_TEST_SUITE_P(Counts, RingEndTest,
                         ::testing::Values(RingEnd{"OddStepsThenTheMinuteEnds", 299, false},
                                           RingEnd{"EvenStepsThenTheMinuteEnds", 300, false},
                                           RingEnd{"NoStepsThenTheMinuteEnds", 0, false},
                                           RingEnd{"OneStepThenStop", 1, true}, RingEnd{"EvenStepsThenStop", 4, true}),
                         [](const ::testing::TestParamInfo<RingEnd>& info) { return std::string(info.param.name); });

// Stop is clicked in the middle of a shake, after an odd number of steps.
TEST_F(RingingTest, StopEndsTheRingingAtOnce)
{
    tickAt({19, 30, 0});
    ringSteps(3);
    clickCommand3(form, desktop.frame, desktop.beep);
    EXPECT_EQ(form.Command3.caption, "Alarm");
    EXPECT_FALSE(form.Timer1.enabled);
    // The next tick, still in the alarm minute, does not ring a disarmed alarm.
    tickAt({19, 30, 1});
    EXPECT_FALSE(form.Timer1.enabled);
}

// clickCommand1 moves the alarm minute on by one. Timer1 does not change at the click, only at the
// next tick: 7:31 matches 19:31 and turns ringing on, then 7:32 turns it off.
TEST_F(RingingTest, SteppingOntoOrAwayFromTheMinuteActsAtTheNextTick)
{
    tickAt({19, 31, 0});
    EXPECT_FALSE(form.Timer1.enabled);
    clickCommand1(form, desktop.text); // 7:31
    EXPECT_FALSE(form.Timer1.enabled);
    tickAt({19, 31, 1});
    EXPECT_TRUE(form.Timer1.enabled);
    clickCommand1(form, desktop.text); // 7:32
    EXPECT_TRUE(form.Timer1.enabled);
    tickAt({19, 31, 2});
    EXPECT_FALSE(form.Timer1.enabled);
}

// A tick while disarmed does not ring even in the alarm minute. After re-arming, the very next
// tick in the same minute does ring.
TEST_F(RingingTest, ArmingDuringTheMinuteRingsAtTheNextTick)
{
    clickCommand3(form, desktop.frame, desktop.beep);
    tickAt({7, 30, 10});
    EXPECT_FALSE(form.Timer1.enabled);
    clickCommand3(form, desktop.frame, desktop.beep);
    tickAt({7, 30, 11});
    EXPECT_TRUE(form.Timer1.enabled);
}

// The test's own minimise comes first in the log, then the restore and raise from the ring step.
TEST_F(RingingTest, MinimisedWhileRingingComesBackAtTheNextStep)
{
    tickAt({19, 30, 0});
    desktop.frame.windowCalls.clear();
    desktop.frame.setWindowState(WindowState::Minimised);
    ringStep(form, desktop.frame, desktop.beep);
    EXPECT_EQ(desktop.frame.windowCalls, (Calls{"minimise", "restore", "bring to front"}));
}

// For every alarm time that stepping reaches and every minute of a day, the ringing runs in exactly
// the two minutes that show that time on the 12-hour dial.
TEST(AlarmExhaustive, RingsInTheTwoMatchingMinutesOfEachDayAndNoOther)
{
    // A fresh form starts disarmed at 0:00, so the first click arms it. The hour label is taken %
    // 12, so a label of 12 counts as 0.
    Form1 form;
    FakeDesktop desktop;
    clickCommand3(form, desktop.frame, desktop.beep);
    constexpr int MinutesOnTheDial = 720;
    constexpr int MinutesInADay = 1440;
    for (int setting = 0; setting < MinutesOnTheDial; ++setting) {
        // `setting` minute steps from start: the alarm stands `setting` minutes after 12 o'clock.
        const int labelHour = std::stoi(form.Text5.caption) % 12;
        const int labelMinutes = std::stoi(form.Text6.caption);
        ASSERT_EQ(labelHour * 60 + labelMinutes, setting);
        int ringingMinutes = 0;
        for (int minute = 0; minute < MinutesInADay; ++minute) {
            // Every minute of a day is tried at second 30. A minute matches when minute % 720
            // equals the setting, so it matches once in the morning and once in the evening.
            desktop.clock.setTime({minute / 60, minute % 60, 30});
            desktop.sessionOn(form).tick();
            const bool matching = minute % MinutesOnTheDial == setting;
            ASSERT_EQ(form.Timer1.enabled, matching) << "alarm " << setting << ", minute " << minute;
            ringingMinutes += form.Timer1.enabled ? 1 : 0;
        }
        ASSERT_EQ(ringingMinutes, 2);
        // Steps the alarm on one minute; 720 steps walk the whole dial.
        clickCommand1(form, desktop.text);
    }
}

} // namespace
} // namespace tiktora
