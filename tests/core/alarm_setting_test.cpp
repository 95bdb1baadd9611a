// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/alarm/alarm_setting.h"

#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <string>

namespace tiktora {
namespace {

using testing::FakeDesktop;

// Clicks the step buttons as a string spells them: 'H' for "Alarm hour", 'M' for "Alarm minutes".
void clickSteps(Form1& form, FakeDesktop& desktop, const std::string& steps)
{
    // Every character other than 'H' clicks the minutes button, so only 'H' and 'M' are given
    // meaning here.
    for (const char step : steps) {
        if (step == 'H') {
            clickCommand2(form, desktop.text);
        } else {
            clickCommand1(form, desktop.text);
        }
    }
}

std::string repeated(char step, int times)
{
    return std::string(static_cast<std::size_t>(times), step);
}

// One row: the clicks, the hour and minutes labels they should leave, and the AlarmAngle. In every
// row the angle is 30 degrees per hour plus half a degree per minute, taken round 360, so 7:30
// gives 210 + 15 = 225 and 11:59 gives 330 + 29.5 = 359.5.
struct Stepping {
    const char* name;
    std::string steps;
    const char* hour;
    const char* minutes;
    float angle;
};

class AlarmSettingTest : public ::testing::TestWithParam<Stepping> {};

TEST_P(AlarmSettingTest, KeepsAngleAndLabelsInStep)
{
    const Stepping& row = GetParam();
    Form1 form;
    FakeDesktop desktop;
    clickSteps(form, desktop, row.steps);
    EXPECT_EQ(form.Text5.caption, row.hour);
    EXPECT_EQ(form.Text6.caption, row.minutes);
    // An exact float comparison holds because every expected angle is a whole multiple of 0.5,
    // which a float stores exactly.
    EXPECT_EQ(form.AlarmAngle, row.angle);
    EXPECT_TRUE(form.s3.visible);
}

// Sixty minute steps carry one hour step. The hour label runs from 1 to 12 with "12" at angle 0,
// so 720 minutes and 1440 minutes both end at "12" and 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AlarmSettingTest,
    ::testing::Values(Stepping{"OneHour", "H", "1", "0", 30}, Stepping{"OneMinute", "M", "0", "1", 0.5F},
                      Stepping{"ElevenHours", repeated('H', 11), "11", "0", 330},
                      Stepping{"TwelveHoursComeRoundToNoon", repeated('H', 12), "12", "0", 0},
                      Stepping{"ThirteenHoursWrapToOne", repeated('H', 13), "1", "0", 30},
                      Stepping{"FiftyNineMinutesCarryToTheHour", repeated('M', 60), "1", "0", 30},
                      Stepping{"ElevenFiftyNine", repeated('H', 11) + repeated('M', 59), "11", "59", 359.5F},
                      Stepping{"ElevenFiftyNineOnToTwelve", repeated('H', 11) + repeated('M', 60), "12", "0", 0},
                      Stepping{"TwelveHoursOfMinutes", repeated('M', 720), "12", "0", 0},
                      // The carry follows the hour rule: past "12" it comes round to "1".
                      Stepping{"TwelveFiftyNineCarriesToOne", repeated('H', 12) + repeated('M', 60), "1", "0", 30},
                      Stepping{"AndAnHourOnFromThere", repeated('H', 12) + repeated('M', 60) + "H", "2", "0", 60},
                      Stepping{"ThirteenHoursOfMinutes", repeated('M', 780), "1", "0", 30},
                      Stepping{"ADayOfMinutes", repeated('M', 1440), "12", "0", 0},
                      Stepping{"SevenThirty", repeated('H', 7) + repeated('M', 30), "7", "30", 225}),
    [](const ::testing::TestParamInfo<Stepping>& info) { return std::string(info.param.name); });

// Like Stepping, but checks the single time string that alarmTimeShown builds, with the minutes
// always in two digits.
struct ShownTime {
    const char* name;
    std::string steps;
    const char* shown;
};

class AlarmTimeShownTest : public ::testing::TestWithParam<ShownTime> {};

TEST_P(AlarmTimeShownTest, ReadsAsTheRowShowsIt)
{
    Form1 form;
    FakeDesktop desktop;
    clickSteps(form, desktop, GetParam().steps);
    EXPECT_EQ(alarmTimeShown(form), GetParam().shown);
}

// Before any click the hour reads 0, which none of the rows with steps can give back.
INSTANTIATE_TEST_SUITE_P(Times, AlarmTimeShownTest,
                         ::testing::Values(ShownTime{"BeforeAnyStep", "", "0:00"},
                                           ShownTime{"SevenThirty", repeated('H', 7) + repeated('M', 30), "7:30"},
                                           ShownTime{"OneMinuteInTwoDigits", "M", "0:01"},
                                           ShownTime{"TwelveONine", repeated('H', 12) + repeated('M', 9), "12:09"},
                                           ShownTime{"ElevenFiftyNine", repeated('H', 11) + repeated('M', 59),
                                                     "11:59"}),
                         [](const ::testing::TestParamInfo<ShownTime>& info) { return std::string(info.param.name); });

TEST(AlarmSetting, HourLabelStaysOnTheDialWhateverTheSteps)
{
    Form1 form;
    FakeDesktop desktop;
    // Mixes minute runs with single hour steps, so that carries and direct hour steps land at many
    // different points as the rounds repeat.
    const std::string pattern = "MMMHMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMH";
    for (int round = 0; round < 200; ++round) {
        clickSteps(form, desktop, pattern);
        const double hour = std::stod(form.Text5.caption);
        const double minutes = std::stod(form.Text6.caption);
        // ASSERT stops at the first round whose labels leave the range and reports that round's
        // number.
        ASSERT_GE(hour, 1) << "round " << round;
        ASSERT_LE(hour, 12) << "round " << round;
        ASSERT_LE(minutes, 59) << "round " << round;
    }
}

TEST(AlarmSetting, DrawsTheHandFromTheAngleBeforeItComesBackUnder360)
{
    Form1 form;
    FakeDesktop desktop;
    // Eleven hours and sixty minutes carry the hour to 12, so AlarmAngle comes back round to 0.
    clickSteps(form, desktop, repeated('H', 11) + repeated('M', 60));
    EXPECT_EQ(form.AlarmAngle, 0);
    // Drawn from 360, which leans left of straight up; 0 would lean right (3661.911).
    EXPECT_NEAR(form.s3.x2, 3658.089, 0.001);
    EXPECT_NEAR(form.s3.y2, 1180.002, 0.001);
}

TEST(AlarmSetting, RedrawsTheHand1200TwipsLongFromThePivot)
{
    Form1 form;
    FakeDesktop desktop;
    // 2380 - 1320 = 1060, straight up from the pivot.
    EXPECT_EQ(form.s3.y2, 1320); // 1060 twips long until the first step
    clickCommand2(form, desktop.text);
    // One hour step puts the end at (601.379, 1038.433) from the pivot (3660, 2380), and 601.379²
    // + 1038.433² = 1200², so the hand is 1200 twips long and leans about 30 degrees right of
    // straight up.
    EXPECT_NEAR(form.s3.x2, 4261.379, 0.001);
    EXPECT_NEAR(form.s3.y2, 1341.567, 0.001);
    EXPECT_EQ(form.s3.x1, 3660);
    EXPECT_EQ(form.s3.y1, 2380);
}

} // namespace
} // namespace tiktora
