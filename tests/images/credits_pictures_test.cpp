// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The credits window's two JPEG pictures: baseline JFIF, 8-bit colour, 96 dots per inch.

#include "image_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tiktora::test {
namespace {

// The SOI marker is compared as one big-endian 16-bit word at offset 0.
constexpr std::uint32_t StartOfImage = 0xFFD8;
constexpr std::uint8_t App0 = 0xE0;
constexpr std::uint8_t StartOfScan = 0xDA;

struct Segment {
    std::uint8_t marker;
    // The segment's fields are read relative to this offset.
    std::size_t offset; // of the marker's 0xFF byte
};

bool isStartOfFrame(std::uint8_t marker)
{
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The first start-of-frame segment before the first scan.
std::optional<Segment> firstFrame(const Bytes& file)
{
    // The walk starts after the 2-byte SOI marker.
    std::size_t offset = 2;
    // The walk stops once fewer than 4 bytes remain for a marker and its length, or when the byte
    // at offset is not 0xFF.
    while (offset + 4 <= file.size() && file[offset] == 0xFF) {
        const std::uint8_t marker = file[offset + 1];
        if (isStartOfFrame(marker)) {
            return Segment{marker, offset};
        }
        // After SOS come entropy-coded data with no length, so the walk cannot go on, and a frame
        // must come before it.
        if (marker == StartOfScan) {
            break;
        }
        // The length field counts itself but not the marker, e.g. an APP0 of length 16 at offset 2
        // leads to the next segment at 20.
        offset += 2 + bigEndian16(file, offset + 2);
    }
    return std::nullopt;
}

struct Picture {
    const char* name;
    const char* file;
    std::uint32_t width;
    std::uint32_t height;
};

class CreditsPictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(CreditsPictureTest, StartsWithJfifAt96DotsPerInch)
{
    // The 20-byte minimum covers every APP0 byte read below, up to offset 17.
    const Bytes file = readResource(GetParam().file);
    ASSERT_GE(file.size(), 20U);
    EXPECT_EQ(bigEndian16(file, 0), StartOfImage);
    EXPECT_EQ(file[2], 0xFF);
    EXPECT_EQ(file[3], App0);
    // The identifier follows the APP0 marker at 2 and 3 and the length at 4 and 5, and its 5 bytes
    // include the terminating zero.
    EXPECT_EQ(std::string(file.begin() + 6, file.begin() + 11), std::string("JFIF\0", 5));
    // Offset 13 holds the density units, after the version at 11 and 12. The X and Y densities
    // follow at 14 and 16.
    EXPECT_EQ(file[13], 1) << "density in dots per inch";
    EXPECT_EQ(bigEndian16(file, 14), 96U);
    EXPECT_EQ(bigEndian16(file, 16), 96U);
}

TEST_P(CreditsPictureTest, IsBaselineEightBitColourOfItsSize)
{
    const Bytes file = readResource(GetParam().file);
    const std::optional<Segment> frame = firstFrame(file);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->marker, 0xC0) << "SOF0, baseline";
    // After the marker and length comes precision at +4, then height at +5 before width at +7, and
    // then the component count at +9.
    EXPECT_EQ(file.at(frame->offset + 4), 8) << "bits per sample";
    EXPECT_EQ(bigEndian16(file, frame->offset + 5), GetParam().height);
    EXPECT_EQ(bigEndian16(file, frame->offset + 7), GetParam().width);
    EXPECT_EQ(file.at(frame->offset + 9), 3) << "colour components";
}

// The @2x and @3x files are exactly two and three times the base sizes, e.g. 579 gives 1158 and
// 1737.
INSTANTIATE_TEST_SUITE_P(Pictures, CreditsPictureTest,
                         ::testing::Values(Picture{"Credits", "credits.jpg", 579, 321},
                                           Picture{"Team", "team.jpg", 520, 158},
                                           Picture{"CreditsAtTwo", "credits@2x.jpg", 1158, 642},
                                           Picture{"TeamAtTwo", "team@2x.jpg", 1040, 316},
                                           Picture{"CreditsAtThree", "credits@3x.jpg", 1737, 963},
                                           Picture{"TeamAtThree", "team@3x.jpg", 1560, 474}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tiktora::test
