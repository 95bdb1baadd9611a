// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sound/beep_routing.h"

#include <algorithm>

namespace tiktora {

BeepRouting::Decision BeepRouting::ask(Clock::time_point asked, Clock::time_point now)
{
    switch (state) {
    case State::Ready:
        // The delay is asked + behind - now, and never negative. For example, with behind at 300
        // ms and the beep routed 50 ms after its asking, it plays 250 ms from now.
        return {Route::Play, false, std::max(asked + keepPace(asked) - now, Clock::duration::zero())};
    case State::Unconnected:
        state = State::FirstConnecting;
        waiting.push_back(asked);
        // Only the beep that leaves Unconnected asks for a connection; the later ones wait on it.
        return {Route::Wait, true};
    case State::FirstConnecting:
        dropStale(now);
        waiting.push_back(asked);
        return {Route::Wait, false};
    case State::Lost:
        state = State::Reconnecting;
        // Only one beep asks to reconnect, and until ready() is called the beeps after it ring the
        // bell.
        return {Route::Bell, true};
    case State::Reconnecting:
        return {Route::Bell, false};
    }
    return {Route::Bell, false};
}

std::vector<BeepRouting::Clock::duration> BeepRouting::ready(Clock::time_point now)
{
    state = State::Ready;
    dropStale(now);
    std::vector<Clock::duration> delays;
    delays.reserve(waiting.size());
    for (const Clock::time_point asked : waiting) {
        // Delays are measured from the oldest fresh beep. Beeps asked at 0, 200 and 450 ms play at
        // once, then 200 ms later, then 450 ms later.
        delays.push_back(asked - waiting.front());
    }
    if (!waiting.empty()) {
        lastAsked = waiting.back();
        // This sets how far the following beeps are carried behind: a first beep asked at 0 with
        // the tone ready at 700 ms gives 700 ms.
        behind = now - waiting.front();
    }
    waiting.clear();
    return delays;
}

BeepRouting::Clock::duration BeepRouting::keepPace(Clock::time_point asked)
{
    // A gap of at least PauseThatCatchesUp drops the carried delay, while shorter gaps keep it.
    if (asked - lastAsked >= PauseThatCatchesUp) {
        behind = Clock::duration::zero();
    }
    lastAsked = asked;
    return behind;
}

void BeepRouting::lost()
{
    state = State::Lost;
    waiting.clear();
    behind = Clock::duration::zero();
}

void BeepRouting::dropStale(Clock::time_point now)
{
    std::erase_if(waiting, [now](Clock::time_point asked) { return now - asked > FreshFor; });
}

} // namespace tiktora
