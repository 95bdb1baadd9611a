// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/window/on_top.h"
#include "behaviour/window/window_events.h"

#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

using testing::FakeDesktop;
using Calls = std::vector<std::string>;

struct LoadAt {
    const char* name;
    LocalTime time;
    const char* hourText;
};

class LoadTest : public ::testing::TestWithParam<LoadAt> {};

// Each case loads a fresh form against a fake desktop whose clock shows the case's time, then
// checks only the text that load writes into Text3.
TEST_P(LoadTest, WritesTheHourAngleIntoText3)
{
    Form1 form;
    FakeDesktop desktop(GetParam().time);
    loadForm1(form, desktop.clock, desktop.text, desktop.frame);
    EXPECT_EQ(form.Text3.text, GetParam().hourText);
}

// The expected texts fit 30 per hour on a 12-hour dial plus 0.5 per minute, e.g. 3:07 gives 90 +
// 3.5 = 93.5 and 15:30 gives 90 + 15 = 105. Noon wraps to 0 just as midnight does, and the name
// lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    TimesOfDay, LoadTest,
    ::testing::Values(LoadAt{"Midnight", {0, 0, 0}, "0"}, LoadAt{"HalfPastMidnightAndOne", {0, 31, 0}, "15.5"},
                      LoadAt{"SevenPastThree", {3, 7, 0}, "93.5"}, LoadAt{"OnePastSix", {6, 1, 0}, "180.5"},
                      LoadAt{"LastMinuteBeforeNoon", {11, 59, 0}, "359.5"}, LoadAt{"Noon", {12, 0, 0}, "0"},
                      LoadAt{"HalfPastThree", {15, 30, 0}, "105"}, LoadAt{"LastMinuteOfTheDay", {23, 59, 0}, "359.5"}),
    [](const ::testing::TestParamInfo<LoadAt>& info) { return std::string(info.param.name); });

// The clock reads 9:41:17, yet all three shown hands keep the same end points, so load does not
// place the hands from the clock.
TEST(Load, ShowsTheTimeHandsWithoutMovingThem)
{
    Form1 form;
    FakeDesktop desktop({9, 41, 17});
    loadForm1(form, desktop.clock, desktop.text, desktop.frame);

    EXPECT_TRUE(form.s.visible);
    EXPECT_TRUE(form.s1.visible);
    EXPECT_TRUE(form.s2.visible);
    EXPECT_FALSE(form.s3.visible);
    for (const Line* hand : {&form.s, &form.s1, &form.s2}) {
        EXPECT_EQ(hand->x2, 3660.0F) << hand->name;
    }
    EXPECT_EQ(form.s.y2, 1440.0F);
    EXPECT_EQ(form.s1.y2, 1440.0F);
    EXPECT_EQ(form.s2.y2, 1680.0F);
    EXPECT_EQ(form.Text1.text, "180");
    EXPECT_EQ(form.Text2.text, "180");
    EXPECT_EQ(form.Text4.text, "Text4");
    EXPECT_EQ(form.caption, "Tiktora");
    EXPECT_FALSE(form.Frame1.visible);
    EXPECT_FALSE(form.Timer1.enabled);
}

// The queue straddles noon, so reading the clock more than once could take the hour from one side
// of noon and the minutes from the other. With a single reading, 11:59 gives 330 + 29.5 = 359.5.
TEST(Load, ReadsTheClockOnceSoABoundaryCannotSplitTheHourAngle)
{
    Form1 form;
    FakeDesktop desktop;
    desktop.clock.queueReadings({{11, 59, 59}, {12, 0, 0}, {12, 0, 0}, {12, 0, 0}});
    loadForm1(form, desktop.clock, desktop.text, desktop.frame);
    EXPECT_EQ(desktop.clock.readings(), 1);
    EXPECT_EQ(form.Text3.text, "359.5");
}

TEST(OnTop, GoesFalseTrueFalseThroughCreationLoadAndUnload)
{
    Form1 form;
    FakeDesktop desktop;
    EXPECT_EQ(readOnTop(form), False);

    loadForm1(form, desktop.clock, desktop.text, desktop.frame);
    EXPECT_EQ(readOnTop(form), -1); // true: all 16 bits set
    EXPECT_EQ(desktop.frame.windowCalls, Calls{"keep above"});

    unloadForm1(form, desktop.frame);
    EXPECT_EQ(readOnTop(form), False);
    EXPECT_EQ(desktop.frame.windowCalls, (Calls{"keep above", "stop keeping above"}));
}

// A written 1 stays 1 rather than becoming -1. Each write reaches the frame even when the value is
// unchanged, which is why "keep above" appears twice.
TEST(OnTop, StoresAnyValueAsWrittenAndTreatsEveryNonZeroAsTrue)
{
    Form1 form;
    FakeDesktop desktop;
    writeOnTop(form, desktop.frame, 1);
    EXPECT_EQ(readOnTop(form), 1);
    writeOnTop(form, desktop.frame, 1);
    EXPECT_EQ(readOnTop(form), 1);
    writeOnTop(form, desktop.frame, False);
    EXPECT_EQ(desktop.frame.windowCalls, (Calls{"keep above", "keep above", "stop keeping above"}));
}

// Minimising twice sends two separate requests and leaves the on-top flag and Timer4 as load left
// them.
TEST(Command6, MinimisesAndLeavesEverythingElseAsItWas)
{
    Form1 form;
    FakeDesktop desktop;
    loadForm1(form, desktop.clock, desktop.text, desktop.frame);
    clickCommand6(desktop.frame);
    clickCommand6(desktop.frame);
    EXPECT_EQ(desktop.frame.windowCalls, (Calls{"keep above", "minimise", "minimise"}));
    EXPECT_EQ(readOnTop(form), True);
    EXPECT_TRUE(form.Timer4.enabled);
}

} // namespace
} // namespace tiktora
