// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stepping_clock_platform.h"

#include "app/window_events.h"
#include "clock/place_hand.h"
#include "clock/tick.h"

#include <benchmark/benchmark.h>

namespace {

using tiktora::LocalTime;

// Late enough in the day that the hour hand's angle has digits after the point.
constexpr LocalTime MorningStart{10, 31, 0};
constexpr int SecondsRoundTheDial = 60;
constexpr double DegreesPerSecond = 6;

// The whole once-a-second handler: a clock reading, three hands, four numbers and the title as
// text, and the alarm test; the clock moves on a second at each tick.
void tickOnceASecond(benchmark::State& state)
{
    tiktora::bench::SteppingClockPlatform platform(MorningStart);
    tiktora::Form1 form;
    tiktora::loadForm1(form, platform);
    for (auto _ : state) {
        tiktora::tick(form, platform);
        benchmark::DoNotOptimize(form.caption.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(tickOnceASecond);

// One hand placed at each second's angle in turn, once round the dial and again.
void placeSecondHand(benchmark::State& state)
{
    tiktora::Form1 form;
    int second = 0;
    for (auto _ : state) {
        tiktora::PlaceHand(form.s, second * DegreesPerSecond, tiktora::SecondHandTwips);
        benchmark::DoNotOptimize(form.s.x2);
        benchmark::DoNotOptimize(form.s.y2);
        second = (second + 1) % SecondsRoundTheDial;
    }
}
BENCHMARK(placeSecondHand);

} // namespace
