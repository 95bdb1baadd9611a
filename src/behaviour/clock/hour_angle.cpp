// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/hour_angle.h"

#include <cstdint>

namespace tiktora {

namespace {
constexpr std::int16_t DegreesPerHour = 30;
constexpr double MinutesPerHour = 60;
constexpr double FullTurnDegrees = 360;
} // namespace

double hourAngle(int hour, int minute)
{
    // Truncated to 16 bits; hours 0 to 23 give at most 690, which fits.
    const auto wholeHours = static_cast<std::int16_t>(hour * DegreesPerHour);
    const double sum = wholeHours + (minute / MinutesPerHour) * DegreesPerHour;
    // One subtraction is enough below 24 hours: 23:59 gives 690 + 29.5 - 360 = 359.5.
    return sum < FullTurnDegrees ? sum : sum - FullTurnDegrees;
}

} // namespace tiktora
