// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/place_hand.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

// A hand as laid out: it starts at the dial's pivot (3660, 2380).
Line handAtPivot()
{
    return Line("hand", Rgb{0, 0, 0}, 1, 1440);
}

// One expected hand end: the angle and length passed to PlaceHand, the offsets of the free end
// from the pivot (y grows downward), and the allowed error.
struct PlacedEnd {
    const char* name;
    double angle;
    double length;
    double rightOfPivot; // twips
    double belowPivot;   // twips
    double tolerance;    // twips
};

class PlaceHandTest : public ::testing::TestWithParam<PlacedEnd> {};

TEST_P(PlaceHandTest, PutsTheEndWherePiAsThreePointOneFourLeadsIt)
{
    const PlacedEnd& row = GetParam();
    Line hand = handAtPivot();
    PlaceHand(hand, row.angle, row.length);
    // The start of the line must stay exactly on the pivot, which the exact float comparisons
    // below check.
    EXPECT_NEAR(hand.x2 - 3660.0, row.rightOfPivot, row.tolerance);
    EXPECT_NEAR(hand.y2 - 2380.0, row.belowPivot, row.tolerance);
    EXPECT_EQ(hand.x1, 3660.0F);
    EXPECT_EQ(hand.y1, 2380.0F);
}

// The rows at 180 expect exact values with zero tolerance. The other rows expect small sideways or
// downward offsets, for example 1.752 twips at angle 0 instead of a hand pointing straight up.
INSTANTIATE_TEST_SUITE_P(WorkedFigures, PlaceHandTest,
                         ::testing::Values(PlacedEnd{"StraightDownExactly", 180, 1100, 0, 1100, 0},
                                           PlacedEnd{"ZeroLeansRight", 0, 1100, 1.752, -1100, 0.002},
                                           PlacedEnd{"FullTurnLeansLeft", 360, 1100, -1.752, -1100, 0.002},
                                           PlacedEnd{"QuarterTurnSlightlyBelow", 90, 1100, 1100, 0.876, 0.001},
                                           PlacedEnd{"ThreeQuarterTurnSlightlyBelow", 270, 1100, -1100, 0.876, 0.001},
                                           PlacedEnd{"HourHandAtMinusFullTurn", -360, 600, 2.867, -600, 0.01},
                                           PlacedEnd{"SixOClockHourHand", 180, 600, 0, 600, 0}),
                         [](const ::testing::TestParamInfo<PlacedEnd>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiktora
