// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The face drawn for screens scaled by two and three, read byte by byte: the same picture, each of
// its pixels scale x scale device pixels, with its round edges stepping by one device pixel.

#include "bitmap_file.h"

#include <gtest/gtest.h>

namespace tiktora::test {
namespace {

constexpr Colour Black{0, 0, 0};
constexpr Colour LightYellow{255, 255, 128};

struct ScaledFace {
    const char* file;
    int width;
    int height;
};

class ScaledFaceTest : public ::testing::TestWithParam<ScaledFace> {};

TEST_P(ScaledFaceTest, IsTheFaceScaledInSizeAndColours)
{
    const Bitmap face(readResource(GetParam().file));
    EXPECT_EQ(face.header().width, GetParam().width);
    EXPECT_EQ(face.header().height, GetParam().height);
    EXPECT_EQ(face.header().bitsPerPixel, 4U);
    EXPECT_EQ(face.header().coloursUsed, 9U);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledFaceTest,
                         ::testing::Values(ScaledFace{"face@2x.bmp", 1058, 738},
                                           ScaledFace{"face@3x.bmp", 1587, 1107}));

// One device row across the top of the hour dot at 12, centred on face pixel (245, 79): black from
// first to last, light yellow on either side. Worked out from the dot's centre, (245.5, 79.5) face
// pixels, and radius, 4.5 face pixels: a device pixel is black when its centre lies within it.
struct DotRow {
    const char* file;
    int row;
    int first;
    int last;
};

class DotEdgeTest : public ::testing::TestWithParam<DotRow> {};

TEST_P(DotEdgeTest, StepsByOneDevicePixel)
{
    const Bitmap face(readResource(GetParam().file));
    const DotRow& dot = GetParam();
    EXPECT_EQ(face.pixel(dot.first - 1, dot.row), LightYellow);
    EXPECT_EQ(face.pixel(dot.first, dot.row), Black);
    EXPECT_EQ(face.pixel(dot.last, dot.row), Black);
    EXPECT_EQ(face.pixel(dot.last + 1, dot.row), LightYellow);
}

// Enlarged from the face itself, the top two device rows at two would both run 486 to 495, and the
// top three at three 729 to 743.
INSTANTIATE_TEST_SUITE_P(TopOfTheDotAtTwelve, DotEdgeTest,
                         ::testing::Values(DotRow{"face@2x.bmp", 150, 488, 493}, DotRow{"face@2x.bmp", 151, 486, 495},
                                           DotRow{"face@2x.bmp", 152, 485, 496}, DotRow{"face@3x.bmp", 225, 733, 739},
                                           DotRow{"face@3x.bmp", 226, 730, 742}, DotRow{"face@3x.bmp", 227, 729, 743}));

} // namespace
} // namespace tiktora::test
