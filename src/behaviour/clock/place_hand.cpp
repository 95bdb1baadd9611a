// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/place_hand.h"

#include <cmath>

namespace tiktora {

namespace {
constexpr double MinusPi = -3.14;
constexpr double HalfTurnDegrees = 180;
} // namespace

void PlaceHand(Line& hand, double angle, double length)
{
    // Angle 180 maps to theta 0; angle 0 maps to theta 3.14, just short of pi, which is why 12
    // o'clock leans slightly.
    const double theta = ((angle - HalfTurnDegrees) / HalfTurnDegrees) * MinusPi;
    hand.x2 = static_cast<float>(hand.x1 + length * std::sin(theta));
    // Screen y grows downward, so theta 0 (cos 1) puts the end straight below the pivot.
    hand.y2 = static_cast<float>(hand.y1 + length * std::cos(theta));
}

} // namespace tiktora
