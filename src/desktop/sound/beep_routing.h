// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <vector>

namespace tiktora {

// Decides what becomes of each beep while the connection to the sound server comes and goes.
//
// The first connection is made at the first beep, and beeps asked for while it is made wait for it:
// they are played once the tone is on the server, as far apart as they were asked for. The beeps
// that follow close on them keep that distance too, played as long after their asking as the
// waiting ones were, until a pause between two beeps lets them be played at once again. A
// connection that fails or is lost sends the beeps to the X bell, and the next beep tries a new
// connection: a server that has gone away is likely to stay away a while, so beeps do not wait for
// it.
class BeepRouting {
public:
    using Clock = std::chrono::steady_clock;

    // What to do with a beep now.
    enum class Route {
        Play, // the tone is on the server: play it
        Wait, // the first connection is being made: the beep is played when it is ready
        Bell, // no server: ring the X bell
    };
    struct Decision {
        Route route;
        bool connect;            // a connection is to be made now
        Clock::duration after{}; // a beep to play: how long from now to play it
    };

    // A beep asked for at `asked`, which comes to be routed `now`.
    Decision ask(Clock::time_point asked, Clock::time_point now);

    // The tone is on the server. Returns, for each beep that waited and is still fresh at `now`,
    // how long from now to play it: the first at once, the others as far after it as they were
    // asked for.
    std::vector<Clock::duration> ready(Clock::time_point now);

    // The connection failed or ended; the beeps that waited for it are not played.
    void lost();

    // How long a beep may wait for the first connection before it is no longer worth playing.
    static constexpr std::chrono::milliseconds FreshFor{1000};

    // A beep asked for this long after the one before it is played at once: the waiting of the
    // first connection is carried only from a beep to the next that follows close on it.
    static constexpr std::chrono::milliseconds PauseThatCatchesUp{1000};

private:
    enum class State { Unconnected, FirstConnecting, Ready, Lost, Reconnecting };

    void dropStale(Clock::time_point now);
    // How long after its asking, at `asked`, a beep on a ready connection is played.
    Clock::duration keepPace(Clock::time_point asked);

    State state = State::Unconnected;
    std::vector<Clock::time_point> waiting; // when each waiting beep was asked for, oldest first
    Clock::time_point lastAsked;            // when the last beep to be played was asked for
    Clock::duration behind{};               // how long after its asking that beep is played
};

} // namespace tiktora
