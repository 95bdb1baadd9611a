// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's face bitmap, read byte by byte: its file format, its dial, and the dial
// controls of the window lying on the ring and dots painted in it.

#include "behaviour/model/form1.h"
#include "bitmap_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tiktora::test {
namespace {

constexpr Colour Black{0, 0, 0};
constexpr Colour LightCyan{128, 255, 255};
constexpr Colour LightYellow{255, 255, 128};
constexpr Colour LavenderBlue{128, 128, 255};
constexpr Colour Blue{0, 0, 255};
constexpr Colour Grey{128, 128, 128};
constexpr Colour RedOrange{255, 95, 17};

constexpr double TwipsPerPixelExact = 15;

const Bitmap& face()
{
    static const Bitmap bitmap(readResource("face.bmp"));
    return bitmap;
}

TEST(FaceBitmapFile, IsAnUncompressed529By369BitmapOfFourBitsAPixelWithItsNineColours)
{
    // 54 header bytes, a table of nine colours of 4 bytes, and 369 rows of 529 half-bytes padded
    // to 268 bytes.
    ASSERT_EQ(face().bytes().size(), 54U + 9 * 4 + 369 * 268);
    EXPECT_EQ(face().bytes()[0], 'B');
    EXPECT_EQ(face().bytes()[1], 'M');
    const BitmapHeader& header = face().header();
    EXPECT_EQ(header.fileSize, face().bytes().size());
    EXPECT_EQ(header.pixelOffset, 54U + 9 * 4);
    EXPECT_EQ(header.infoHeaderSize, 40U);
    EXPECT_EQ(header.width, 529);
    EXPECT_EQ(header.height, 369);
    EXPECT_EQ(header.bitsPerPixel, 4U);
    EXPECT_EQ(header.compression, 0U);
    EXPECT_EQ(header.coloursUsed, 9U);
}

struct FacePixel {
    const char* name;
    int x;
    int y;
    Colour colour;
};

class FacePixelTest : public ::testing::TestWithParam<FacePixel> {};

TEST_P(FacePixelTest, HasItsColour)
{
    EXPECT_EQ(face().pixel(GetParam().x, GetParam().y), GetParam().colour);
}

// Along the diagonals, pixel (245 + k, 159 - k) lies k times 1.414 pixels from the centre:
// 77.8 for k = 55 (disc), 79.2 and 80.6 for k = 56 and 57 (ring), 82.0 for k = 58 (body).
INSTANTIATE_TEST_SUITE_P(
    Regions, FacePixelTest,
    ::testing::Values(
        FacePixel{"DialCentre", 245, 159, LightCyan}, FacePixel{"HalfwayToTwelve", 245, 119, LightCyan},
        FacePixel{"UpRightLastDiscPixel", 300, 104, LightCyan}, FacePixel{"UpRightRingInnerPixel", 301, 103, Black},
        FacePixel{"UpRightRingOuterPixel", 302, 102, Black}, FacePixel{"UpRightFirstBodyPixel", 303, 101, LightYellow},
        FacePixel{"DownLeftLastDiscPixel", 190, 214, LightCyan}, FacePixel{"DownLeftRingInnerPixel", 189, 215, Black},
        FacePixel{"DownLeftRingOuterPixel", 188, 216, Black},
        FacePixel{"DownLeftFirstBodyPixel", 187, 217, LightYellow},
        FacePixel{"BackgroundTopLeft", 10, 10, LavenderBlue}, FacePixel{"BlueLowerLeft", 10, 350, Blue},
        FacePixel{"GreyLowerRight", 520, 350, Grey}, FacePixel{"AlarmRowStartsOnThePlinth", 56, 304, RedOrange},
        FacePixel{"AlarmRowEndsOnThePlinth", 417, 329, RedOrange}),
    [](const auto& info) { return info.param.name; });

TEST(FaceDial, RingIsBlackAllRound)
{
    constexpr int CentreX = 245;
    constexpr int CentreY = 159;
    constexpr double RingRadius = 80;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double radians = degrees * std::numbers::pi / 180;
        const int x = CentreX + static_cast<int>(std::lround(RingRadius * std::cos(radians)));
        const int y = CentreY + static_cast<int>(std::lround(RingRadius * std::sin(radians)));
        EXPECT_EQ(face().pixel(x, y), Black) << "at " << degrees << " degrees, pixel " << x << ", " << y;
    }
}

TEST(FaceDial, HasNoHandsNumeralsOrCentreDot)
{
    // Everything closer than 74 pixels to the centre, inside the hour dots, is plain disc.
    constexpr int ClearRadius = 74;
    int markedPixels = 0;
    for (int dy = -ClearRadius; dy <= ClearRadius; ++dy) {
        for (int dx = -ClearRadius; dx <= ClearRadius; ++dx) {
            if (dx * dx + dy * dy < ClearRadius * ClearRadius && face().pixel(245 + dx, 159 + dy) != LightCyan) {
                ++markedPixels;
            }
        }
    }
    EXPECT_EQ(markedPixels, 0);
}

// Where the window draws its dial controls, in bitmap pixels at 15 twips per pixel.
struct PixelPoint {
    double x;
    double y;
};

PixelPoint circleCentre(const CircleShape& shape)
{
    return {(shape.box.left + shape.box.width / 2) / TwipsPerPixelExact,
            (shape.box.top + shape.box.height / 2) / TwipsPerPixelExact};
}

Colour pixelUnder(PixelPoint point)
{
    return face().pixel(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
}

bool blackWithinOnePixel(PixelPoint point)
{
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (face().pixel(x + dx, y + dy) == Black) {
                return true;
            }
        }
    }
    return false;
}

TEST(FaceUnderControls, DialCircleOutlineFallsOnTheRing)
{
    const Form1 form;
    const PixelPoint centre = circleCentre(form.Shape1);
    // The 2-pixel outline is drawn inside the circle: its middle lies 1 pixel inside the edge.
    const double diameter = std::min(form.Shape1.box.width, form.Shape1.box.height) / TwipsPerPixelExact;
    const double strokeMiddle = diameter / 2 - 1;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double radians = degrees * std::numbers::pi / 180;
        const PixelPoint onStroke{centre.x + strokeMiddle * std::cos(radians),
                                  centre.y + strokeMiddle * std::sin(radians)};
        EXPECT_TRUE(blackWithinOnePixel(onStroke)) << "at " << degrees << " degrees";
    }
}

TEST(FaceUnderControls, HourDotsFallOnThePaintedDots)
{
    const Form1 form;
    const PixelPoint ringCentre = circleCentre(form.Shape1);
    // 2.5 pixels nearer to and further from the centre than a dot's middle lies off the ring's
    // own pixels but still inside a painted dot 9 pixels across.
    constexpr double OffRing = 2.5;
    const std::array<const CircleShape*, 12> hourDots{&form.Shape2,  &form.Shape3,  &form.Shape4,  &form.Shape5,
                                                      &form.Shape6,  &form.Shape7,  &form.Shape8,  &form.Shape9,
                                                      &form.Shape10, &form.Shape11, &form.Shape12, &form.Shape13};
    for (const CircleShape* dot : hourDots) {
        const PixelPoint middle = circleCentre(*dot);
        const double dx = middle.x - ringCentre.x;
        const double dy = middle.y - ringCentre.y;
        const double distance = std::hypot(dx, dy);
        const PixelPoint inner{middle.x - dx / distance * OffRing, middle.y - dy / distance * OffRing};
        const PixelPoint outer{middle.x + dx / distance * OffRing, middle.y + dy / distance * OffRing};
        EXPECT_EQ(pixelUnder(middle), Black) << dot->name;
        EXPECT_EQ(pixelUnder(inner), Black) << dot->name << " inner side";
        EXPECT_EQ(pixelUnder(outer), Black) << dot->name << " outer side";
    }
}

} // namespace
} // namespace tiktora::test
