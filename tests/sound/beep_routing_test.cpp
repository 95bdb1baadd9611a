// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sound/beep_routing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace tiktora {
namespace {

using namespace std::chrono_literals;
using Clock = BeepRouting::Clock;
using Route = BeepRouting::Route;
using Delays = std::vector<Clock::duration>;

const Clock::time_point Start{std::chrono::hours{1}};

void expectDecision(BeepRouting::Decision decision, Route route, bool connect, Clock::duration after = 0ms)
{
    EXPECT_EQ(decision.route, route);
    EXPECT_EQ(decision.connect, connect);
    EXPECT_EQ(decision.after, after);
}

TEST(BeepRouting, BeepsAskedForWhileTheFirstConnectionIsMadeArePlayedAsFarApartAsTheyWereAsked)
{
    BeepRouting routing;
    expectDecision(routing.ask(Start, Start), Route::Wait, true);
    expectDecision(routing.ask(Start + 150ms, Start + 150ms), Route::Wait, false);
    expectDecision(routing.ask(Start + 350ms, Start + 350ms), Route::Wait, false);

    EXPECT_EQ(routing.ready(Start + 400ms), (Delays{0ms, 150ms, 350ms}));
    expectDecision(routing.ask(Start + 500ms, Start + 500ms), Route::Play, false, 400ms);
    EXPECT_EQ(routing.ready(Start + 600ms), Delays{}) << "a beep already played is played again";
}

// The first beep waited 100 ms for the connection; a second asked for 150 ms after it, once the
// connection is ready, is played 150 ms after the first, not 50 ms after it, and so on while the
// beeps follow close on each other (a ringing's steps 200 ms apart). A pause of a second lets the
// next beep play at once.
TEST(BeepRouting, BeepsThatFollowCloseOnOnesThatWaitedKeepTheirDistance)
{
    BeepRouting routing;
    routing.ask(Start, Start);
    EXPECT_EQ(routing.ready(Start + 100ms), Delays{0ms});
    expectDecision(routing.ask(Start + 150ms, Start + 150ms), Route::Play, false, 100ms);
    expectDecision(routing.ask(Start + 350ms, Start + 350ms), Route::Play, false, 100ms);
    expectDecision(routing.ask(Start + 1349ms, Start + 1349ms), Route::Play, false, 100ms);
    expectDecision(routing.ask(Start + 2349ms, Start + 2349ms), Route::Play, false, 0ms);
    expectDecision(routing.ask(Start + 2449ms, Start + 2449ms), Route::Play, false, 0ms);
}

// The first beep is asked for before the sound module is loaded, which takes a while, and each beep
// is timed from its asking, not from the moment it reaches the routing.
TEST(BeepRouting, BeepsAreTimedFromTheirAskingNotFromTheirRouting)
{
    BeepRouting routing;
    expectDecision(routing.ask(Start, Start + 30ms), Route::Wait, true);
    EXPECT_EQ(routing.ready(Start + 100ms), Delays{0ms});
    expectDecision(routing.ask(Start + 150ms, Start + 170ms), Route::Play, false, 80ms);
    expectDecision(routing.ask(Start + 3000ms, Start + 3020ms), Route::Play, false, 0ms);
}

TEST(BeepRouting, ABeepThatWaitedLongerThanItIsWorthIsNotPlayed)
{
    BeepRouting routing;
    routing.ask(Start, Start);
    routing.ask(Start + 700ms, Start + 700ms);
    EXPECT_EQ(routing.ready(Start + 1500ms), Delays{0ms}) << "the beep asked 1.5 s ago is still played";

    BeepRouting slower;
    slower.ask(Start, Start);
    slower.ask(Start + 1200ms, Start + 1200ms); // the first is stale by now, and not kept waiting
    slower.ask(Start + 1300ms, Start + 1300ms);
    EXPECT_EQ(slower.ready(Start + 1400ms), (Delays{0ms, 100ms}));
}

// A server that fails or goes away sends the beeps to the X bell, and each beep from then on tries
// once more until a connection is being made; when it is ready, beeps play again at once.
TEST(BeepRouting, ALostServerSendsBeepsToTheBellUntilANewConnectionIsReady)
{
    struct Case {
        const char* name;
        bool connectedBefore;
    };
    for (const Case& c : {Case{"lost after playing", true}, Case{"the first connection failed", false}}) {
        SCOPED_TRACE(c.name);
        BeepRouting routing;
        routing.ask(Start, Start);
        if (c.connectedBefore) {
            routing.ready(Start + 10ms);
        }
        routing.lost();

        expectDecision(routing.ask(Start + 200ms, Start + 200ms), Route::Bell, true);
        expectDecision(routing.ask(Start + 400ms, Start + 400ms), Route::Bell, false);
        routing.lost(); // that attempt failed too
        expectDecision(routing.ask(Start + 600ms, Start + 600ms), Route::Bell, true);
        EXPECT_EQ(routing.ready(Start + 610ms), Delays{}) << "a beep that rang the bell is played again";
        expectDecision(routing.ask(Start + 800ms, Start + 800ms), Route::Play, false, 0ms);
    }
}

TEST(BeepRouting, BeepsThatWaitedForAFailedConnectionAreNotPlayedByTheNextOne)
{
    BeepRouting routing;
    routing.ask(Start, Start);
    routing.ask(Start + 100ms, Start + 100ms);
    routing.lost();
    routing.ask(Start + 200ms, Start + 200ms);
    EXPECT_EQ(routing.ready(Start + 250ms), Delays{});
}

} // namespace
} // namespace tiktora
