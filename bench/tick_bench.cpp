// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/place_hand.h"
#include "behaviour/session/session.h"
#include "fake_desktop.h"

#include <benchmark/benchmark.h>

namespace {

using tiktora::LocalTime;

// Late enough in the day that the hour hand's angle has digits after the point.
constexpr LocalTime MorningStart{10, 31, 0};
constexpr int SecondsRoundTheDial = 60;
constexpr double DegreesPerSecond = 6;

// The whole once-a-second tick of the session: a clock reading, three hands, four numbers and the
// title as text, and the alarm test; the fake clock moves on a second before each tick.
void tickOnceASecond(benchmark::State& state)
{
    tiktora::Form1 form;
    tiktora::testing::FakeDesktop desktop(MorningStart);
    tiktora::Session session = desktop.sessionOn(form);
    session.load();
    for (auto _ : state) {
        desktop.clock.advance(1);
        session.tick();
        benchmark::DoNotOptimize(session.model().caption.data());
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
