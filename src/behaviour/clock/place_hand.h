// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"

namespace tiktora {

// Hand lengths in twips.
constexpr double SecondHandTwips = 1100;
constexpr double MinuteHandTwips = 800;
constexpr double HourHandTwips = 600;
constexpr double AlarmHandTwips = 1200;

// Sets the hand's end point at the given length from its start point, in the direction of the angle
// (degrees clockwise from 12 o'clock). Pi is taken as 3.14, so angle 180 points exactly straight down
// while 0 and 360 lean slightly to either side of straight up. The start point is read from the hand
// on every call; X2 is written before Y2.
void PlaceHand(Line& hand, double angle, double length);

} // namespace tiktora
