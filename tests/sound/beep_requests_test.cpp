// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/beep_requests.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace tiktora {
namespace {

using Next = BeepRequests::Next;
using namespace std::chrono_literals;

// Gives a player just started on another thread the time to fall asleep in its wait, so that what
// comes next must wake it.
void letThePlayerFallAsleep()
{
    std::this_thread::sleep_for(100ms);
}

TEST(BeepRequests, everyBeepAskedForIsTakenOnceThenTheWaitEndsQuiet)
{
    BeepRequests requests;
    requests.ask();
    requests.ask();
    requests.ask();

    EXPECT_EQ(requests.next(), Next::Beep);
    EXPECT_EQ(requests.nextWithin(1h), Next::Beep);
    EXPECT_EQ(requests.next(), Next::Beep);
    EXPECT_EQ(requests.nextWithin(10ms), Next::Quiet);
}

TEST(BeepRequests, aBeepAskedForFromAnotherThreadWakesTheWaitingPlayer)
{
    BeepRequests requests;
    auto waiting = std::async(std::launch::async, [&] { return requests.next(); });
    letThePlayerFallAsleep();
    requests.ask();
    EXPECT_EQ(waiting.get(), Next::Beep);

    auto waitingWithin = std::async(std::launch::async, [&] { return requests.nextWithin(1h); });
    letThePlayerFallAsleep();
    requests.ask();
    EXPECT_EQ(waitingWithin.get(), Next::Beep);

    EXPECT_EQ(requests.nextWithin(10ms), Next::Quiet);
}

TEST(BeepRequests, stoppingWakesTheWaitingPlayerAndDropsBeepsNotYetTaken)
{
    BeepRequests requests;
    auto waiting = std::async(std::launch::async, [&] { return requests.nextWithin(1h); });
    letThePlayerFallAsleep();
    requests.stop();
    EXPECT_EQ(waiting.get(), Next::Stop);

    requests.ask();
    EXPECT_EQ(requests.next(), Next::Stop);
    EXPECT_EQ(requests.nextWithin(1h), Next::Stop);
}

} // namespace
} // namespace tiktora
