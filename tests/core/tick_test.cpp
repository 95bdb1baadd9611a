// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/tick.h"

#include "alarm_steps.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

using testing::FakeDesktop;

// The title is 50 spaces, then "The time is   " with three spaces, then the time text.
const std::string Prefix(50, ' ');
const std::string TitleStart = Prefix + "The time is   ";

// One tick time with the expected second, minute and hour angle texts and the expected clock text
// for the title.
struct TickAt {
    const char* name;
    LocalTime time;
    const char* secondText;
    const char* minuteText;
    const char* hourText;
    const char* clockText;
};

class TickTimesTest : public ::testing::TestWithParam<TickAt> {};

TEST_P(TickTimesTest, WritesTheAnglesAndTheTitle)
{
    const TickAt& row = GetParam();
    Form1 form;
    FakeDesktop desktop(row.time);
    desktop.sessionOn(form).tick();
    EXPECT_EQ(form.Text1.text, row.secondText);
    EXPECT_EQ(form.Text2.text, row.minuteText);
    EXPECT_EQ(form.Text3.text, row.hourText);
    EXPECT_EQ(form.caption, TitleStart + row.clockText);
}

// Seconds and minutes give 6 degrees each, and the hour angle adds 0.5 per minute. For example,
// 3:07:45 gives 270, 42 and 3 × 30 + 3.5 = 93.5. The minute angle ignores seconds, and 0:00 and
// 12:00 both give 0.
INSTANTIATE_TEST_SUITE_P(
    TimesOfDay, TickTimesTest,
    ::testing::Values(TickAt{"Midnight", {0, 0, 0}, "0", "0", "0", "00:00:00"},
                      TickAt{"HalfPastMidnightAndOne", {0, 31, 5}, "30", "186", "15.5", "00:31:05"},
                      TickAt{"SevenPastThree", {3, 7, 45}, "270", "42", "93.5", "03:07:45"},
                      TickAt{"LastMinuteBeforeNoon", {11, 59, 59}, "354", "354", "359.5", "11:59:59"},
                      TickAt{"Noon", {12, 0, 0}, "0", "0", "0", "12:00:00"},
                      TickAt{"HalfPastThreeInTheAfternoon", {15, 30, 10}, "60", "180", "105", "15:30:10"},
                      TickAt{"LastMinuteOfTheDay", {23, 59, 30}, "180", "354", "359.5", "23:59:30"}),
    [](const ::testing::TestParamInfo<TickAt>& info) { return std::string(info.param.name); });

struct HandEnd {
    const char* name;
    LocalTime time;
    // Pointer to the Form1 member holding the hand, so one row can pick the second, minute or hour
    // hand.
    const Line Form1::*hand;
    float x2;
    float y2;
};

class TickHandsTest : public ::testing::TestWithParam<HandEnd> {};

TEST_P(TickHandsTest, PlacesEachHandByItsOwnAngleAndLength)
{
    const HandEnd& row = GetParam();
    Form1 form;
    FakeDesktop desktop(row.time);
    desktop.sessionOn(form).tick();
    const Line& hand = form.*row.hand;
    EXPECT_NEAR(hand.x2, row.x2, 0.01);
    EXPECT_NEAR(hand.y2, row.y2, 0.01);
}

// Downward ends give the hand lengths: 1100 for the second hand, 800 for the minute hand and 600
// for the hour hand from the pivot at (3660, 2380). Hour 18 places the hour hand like hour 6.
INSTANTIATE_TEST_SUITE_P(StraightDownAndAcross, TickHandsTest,
                         ::testing::Values(HandEnd{"SecondHandAtThirty", {0, 0, 30}, &Form1::s, 3660, 3480},
                                           HandEnd{"MinuteHandAtThirty", {0, 30, 0}, &Form1::s1, 3660, 3180},
                                           HandEnd{"HourHandAtSix", {6, 0, 0}, &Form1::s2, 3660, 2980},
                                           HandEnd{"HourHandAtEighteen", {18, 0, 0}, &Form1::s2, 3660, 2980},
                                           // Angle 90 points right, 800 x 0.000796 twips below the pivot.
                                           HandEnd{"MinuteHandAtQuarterPast", {4, 15, 0}, &Form1::s1, 4460, 2380.637F}),
                         [](const ::testing::TestParamInfo<HandEnd>& info) { return std::string(info.param.name); });

// The same form is ticked on two desktops. The second tick rewrites Text3 with '.', so the comma
// from the first tick does not carry over.
TEST(Tick, WritesNumbersAndTimeByTheRegionalSettings)
{
    Form1 form;
    FakeDesktop decimalComma({15, 7, 0}, {.decimalSeparator = ',', .twelveHour = false});
    decimalComma.sessionOn(form).tick();
    EXPECT_EQ(form.Text3.text, "93,5");

    FakeDesktop twelveHour({15, 7, 0}, {.decimalSeparator = '.', .twelveHour = true});
    twelveHour.sessionOn(form).tick();
    EXPECT_EQ(form.caption, TitleStart + "3:07:00 PM");
    EXPECT_EQ(form.Text3.text, "93.5");
}

// A tick that comes just as the clock passes a boundary reads the time once, so every value it
// writes belongs to the same side of the boundary.
struct Straddle {
    const char* name;
    LocalTime before;
    LocalTime after;
    const char* secondText;
    const char* minuteText;
    const char* hourText;
};

class TickStraddleTest : public ::testing::TestWithParam<Straddle> {};

TEST_P(TickStraddleTest, ComputesEverythingFromOneReading)
{
    const Straddle& row = GetParam();
    Form1 form;
    FakeDesktop desktop;
    // The first reading is before the boundary and the rest are after it. One reading taken, with
    // every text matching the earlier time, shows that the tick read the clock only once.
    desktop.clock.queueReadings({row.before, row.after, row.after, row.after, row.after, row.after, row.after});
    desktop.sessionOn(form).tick();
    EXPECT_EQ(desktop.clock.readings(), 1);
    EXPECT_EQ(form.Text1.text, row.secondText);
    EXPECT_EQ(form.Text2.text, row.minuteText);
    EXPECT_EQ(form.Text3.text, row.hourText);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, TickStraddleTest,
                         ::testing::Values(Straddle{"Noon", {11, 59, 59}, {12, 0, 0}, "354", "354", "359.5"},
                                           Straddle{"Midnight", {23, 59, 59}, {0, 0, 0}, "354", "354", "359.5"},
                                           Straddle{"Hour", {14, 59, 59}, {15, 0, 0}, "354", "354", "89.5"},
                                           Straddle{"Minute", {9, 41, 59}, {9, 42, 0}, "354", "246", "290.5"}),
                         [](const ::testing::TestParamInfo<Straddle>& info) { return std::string(info.param.name); });

// Whether the alarm is armed, the alarm angle, the tick time, and whether Timer1 should be on
// after the tick.
struct AlarmTest {
    const char* name;
    bool armed;
    float alarmAngle;
    LocalTime time;
    bool rings;
};

class TickAlarmTest : public ::testing::TestWithParam<AlarmTest> {};

TEST_P(TickAlarmTest, SwitchesTheRingingTimerEveryTick)
{
    const AlarmTest& row = GetParam();
    Form1 form;
    form.Frame1.visible = row.armed;
    form.AlarmAngle = row.alarmAngle;
    // Timer1 starts opposite to the expected result, so a tick that leaves it alone fails the
    // test.
    form.Timer1.enabled = !row.rings; // the tick sets it whichever way the test goes
    FakeDesktop desktop(row.time);
    desktop.sessionOn(form).tick();
    EXPECT_EQ(form.Timer1.enabled, row.rings);
}

// Angle 225 matches 7:30 and 19:30 at any second of the minute. An alarm never stepped, angle 0,
// matches both midnight and noon.
INSTANTIATE_TEST_SUITE_P(ArmedAndMatching, TickAlarmTest,
                         ::testing::Values(AlarmTest{"ArmedAtTheAlarmMinute", true, 225, {19, 30, 0}, true},
                                           AlarmTest{"ArmedTwelveHoursEarlier", true, 225, {7, 30, 59}, true},
                                           AlarmTest{"ArmedAMinuteLater", true, 225, {19, 31, 0}, false},
                                           AlarmTest{"ArmedAMinuteEarlier", true, 225, {19, 29, 59}, false},
                                           AlarmTest{"DisarmedAtTheAlarmMinute", false, 225, {19, 30, 0}, false},
                                           // 31 / 60 x 30 is 15.500000000000002 in double precision: rounded to single
                                           // precision it still matches.
                                           AlarmTest{
                                               "HalfPastMidnightAndOneRoundedToSingle", true, 15.5F, {0, 31, 0}, true},
                                           AlarmTest{"HalfPastNoonAndOne", true, 15.5F, {12, 31, 0}, true},
                                           AlarmTest{"NeverSteppedRingsAtMidnight", true, 0, {0, 0, 0}, true},
                                           AlarmTest{"NeverSteppedRingsAtNoon", true, 0, {12, 0, 40}, true}),
                         [](const ::testing::TestParamInfo<AlarmTest>& info) { return std::string(info.param.name); });

// Text4 shows the alarm angle as single-precision text, "0" before any change and "359.5" with its
// fraction kept.
TEST(Tick, WritesTheAlarmAngleAsSinglePrecisionText)
{
    Form1 form;
    FakeDesktop desktop({8, 0, 0});
    desktop.sessionOn(form).tick();
    EXPECT_EQ(form.Text4.text, "0");
    form.AlarmAngle = 359.5F;
    desktop.sessionOn(form).tick();
    EXPECT_EQ(form.Text4.text, "359.5");
}

} // namespace
} // namespace tiktora
