// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/tick_schedule.h"

namespace tiktora {

std::chrono::milliseconds delayToNextTick(std::chrono::milliseconds intoSecond)
{
    constexpr std::chrono::milliseconds OneSecond{1000};
    // The remainder keeps the dividend's sign: at 1 ms it is -2 ms, and the next line makes that
    // 998.
    const auto sinceTickTime = (intoSecond - TickPhase) % OneSecond;
    const auto normalised =
        sinceTickTime < std::chrono::milliseconds::zero() ? sinceTickTime + OneSecond : sinceTickTime;
    // Never zero: at exactly 3 ms the remainder is 0 and the wait is a full 1000 ms; at 1 ms it is
    // 2 ms.
    return OneSecond - normalised;
}

} // namespace tiktora
