// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/tick_schedule.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

using std::chrono::milliseconds;

// How many milliseconds into the current second the tick is asked for, and the wait expected until
// the next tick.
struct Wait {
    const char* name;
    int intoSecond;
    int delay;
};

class TickScheduleTest : public ::testing::TestWithParam<Wait> {};

TEST_P(TickScheduleTest, LandsEachTickThreeMillisecondsAfterAWallClockSecond)
{
    EXPECT_EQ(delayToNextTick(milliseconds(GetParam().intoSecond)), milliseconds(GetParam().delay));
}

// Ticks aim at 3 ms past each second: from 500 the wait is 503 and from 999 it is 4. Exactly at 3
// the wait is a full 1000 rather than 0.
INSTANTIATE_TEST_SUITE_P(PhasesOfTheSecond, TickScheduleTest,
                         ::testing::Values(Wait{"OnTheSecond", 0, 3}, Wait{"InPhase", 3, 1000},
                                           Wait{"OneMillisecondLate", 4, 999}, Wait{"HalfASecondOut", 500, 503},
                                           Wait{"JustBeforeTheSecond", 999, 4}, Wait{"BeforeThePhase", 2, 1}),
                         [](const ::testing::TestParamInfo<Wait>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiktora
