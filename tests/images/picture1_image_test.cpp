// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture1's 7 x 7 bitmap: a black disc whose corners are yellow.

#include "bitmap_file.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tiktora::test {
namespace {

constexpr Colour Black{0, 0, 0};
constexpr Colour Yellow{255, 255, 0};

TEST(Picture1Bitmap, IsAnUncompressed24BitBitmapOf7By7Pixels)
{
    const Bitmap picture(readResource("picture1.bmp"));
    // 54 header bytes and 7 rows of 21 pixel bytes padded to 24.
    EXPECT_EQ(picture.bytes().size(), 222U);
    EXPECT_EQ(picture.header().pixelOffset, 54U);
    EXPECT_EQ(picture.header().width, 7);
    EXPECT_EQ(picture.header().height, 7);
    EXPECT_EQ(picture.header().bitsPerPixel, 24U);
    EXPECT_EQ(picture.header().compression, 0U);
}

TEST(Picture1Bitmap, IsABlackDiscWithYellowCorners)
{
    const Bitmap picture(readResource("picture1.bmp"));
    // Three pixels in each corner lie outside a disc touching the four sides.
    const std::set<std::pair<int, int>> yellowPixels{{0, 0}, {1, 0}, {0, 1}, {5, 0}, {6, 0}, {6, 1},
                                                     {0, 5}, {0, 6}, {1, 6}, {6, 5}, {5, 6}, {6, 6}};
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const Colour expected = yellowPixels.contains({x, y}) ? Yellow : Black;
            EXPECT_EQ(picture.pixel(x, y), expected) << "pixel " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace tiktora::test
