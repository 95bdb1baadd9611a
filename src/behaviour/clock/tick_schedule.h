// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace tiktora {

// How far after each wall-clock second the tick comes: late enough that the clock already shows the
// new second, early enough that the second hand never visibly lags it.
constexpr std::chrono::milliseconds TickPhase{3};

// The wait from a moment that lies `intoSecond` past a wall-clock second until the next tick, so
// that every tick falls TickPhase after a second and a late or early tick pulls the next one back in
// step. Computed afresh at each tick, it also follows a change of the system clock.
[[nodiscard]] std::chrono::milliseconds delayToNextTick(std::chrono::milliseconds intoSecond);

} // namespace tiktora
