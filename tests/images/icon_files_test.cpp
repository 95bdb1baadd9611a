// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two window icons: 16-colour .ico files holding a 32 x 32 and a 16 x 16 image.

#include "image_bytes.h"

#include <gtest/gtest.h>

#include <array>

namespace tiktora::test {
namespace {

constexpr std::size_t DirectoryEntryBytes = 16;
constexpr std::size_t FirstEntryOffset = 6;

// Where each image lies in the file. An image takes a 40-byte header, 16 palette entries of
// 4 bytes, its colour bits at 4 bits a pixel and its mask at one bit a pixel with rows padded
// to 4 bytes: 40 + 64 + 512 + 128 = 744 bytes at 32 pixels, 40 + 64 + 128 + 64 = 296 at 16.
struct StoredImage {
    std::uint32_t side;
    std::uint32_t bytes;
    std::uint32_t offset;
    std::size_t maskOffset;
};

constexpr std::array<StoredImage, 2> StoredImages{
    {{32, 744, 38, 38 + 40 + 64 + 512}, {16, 296, 782, 782 + 40 + 64 + 128}}};

// A pixel's bit in an image's mask (1: transparent); the rows are stored bottom row first.
bool isTransparent(const Bytes& file, const StoredImage& image, std::uint32_t x, std::uint32_t y)
{
    constexpr std::size_t MaskRowBytes = 4;
    const std::size_t at = image.maskOffset + (image.side - 1 - y) * MaskRowBytes + x / 8;
    return (file.at(at) & (0x80 >> (x % 8))) != 0;
}

struct IconFile {
    const char* name;
    const char* file;
};

class IconFileTest : public ::testing::TestWithParam<IconFile> {};

TEST_P(IconFileTest, ListsTwoSixteenColourImages)
{
    const Bytes file = readResource(GetParam().file);
    ASSERT_EQ(file.size(), 1078U);
    EXPECT_EQ(littleEndian16(file, 0), 0U);
    EXPECT_EQ(littleEndian16(file, 2), 1U) << "icon, not cursor";
    ASSERT_EQ(littleEndian16(file, 4), 2U);
    for (std::size_t index = 0; index < StoredImages.size(); ++index) {
        const std::size_t entry = FirstEntryOffset + index * DirectoryEntryBytes;
        const StoredImage& image = StoredImages[index];
        EXPECT_EQ(file[entry], image.side);
        EXPECT_EQ(file[entry + 1], image.side);
        EXPECT_EQ(file[entry + 2], 16) << "colours";
        EXPECT_EQ(littleEndian16(file, entry + 4), 1U) << "planes";
        EXPECT_EQ(littleEndian16(file, entry + 6), 4U) << "bits per pixel";
        EXPECT_EQ(littleEndian32(file, entry + 8), image.bytes);
        EXPECT_EQ(littleEndian32(file, entry + 12), image.offset);
    }
}

TEST_P(IconFileTest, StoresEachImageAsFourBitBitmapWithMask)
{
    const Bytes file = readResource(GetParam().file);
    ASSERT_EQ(file.size(), 1078U);
    for (const StoredImage& image : StoredImages) {
        EXPECT_EQ(littleEndian32(file, image.offset), 40U) << "bitmap header size";
        EXPECT_EQ(littleEndian32(file, image.offset + 4), image.side);
        EXPECT_EQ(littleEndian32(file, image.offset + 8), 2 * image.side) << "colour bits and mask";
        EXPECT_EQ(littleEndian16(file, image.offset + 14), 4U) << "bits per pixel";
        EXPECT_EQ(littleEndian32(file, image.offset + 16), 0U) << "compression";
        EXPECT_TRUE(isTransparent(file, image, 0, 0)) << image.side << " pixels: corner";
        EXPECT_FALSE(isTransparent(file, image, image.side / 2, image.side / 2)) << image.side << " pixels: middle";
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconFileTest,
                         ::testing::Values(IconFile{"Clock", "clock.ico"}, IconFile{"Warning", "warning.ico"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tiktora::test
