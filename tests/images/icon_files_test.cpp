// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two window icons, each a 32 x 32 and a 16 x 16 image: 16-colour PNG files whose palette holds
// the sixteen colours and one transparent entry.

#include "image_bytes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tiktora::test {
namespace {

constexpr std::size_t SignatureBytes = 8;
constexpr std::uint8_t IndexedColour = 3; // PNG's colour type for a palette image

// The chunks of a PNG file by type, each with where its data begins and how long it is.
struct Chunk {
    std::size_t offset;
    std::uint32_t length;
};

std::map<std::string, Chunk> chunksOf(const Bytes& file)
{
    std::map<std::string, Chunk> chunks;
    for (std::size_t at = SignatureBytes; at + 8 <= file.size();) {
        const std::uint32_t length = bigEndian32(file, at);
        chunks.emplace(std::string(file.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                                   file.begin() + static_cast<std::ptrdiff_t>(at) + 8),
                       Chunk{at + 8, length});
        at += 12 + length; // length, type, data and checksum
    }
    return chunks;
}

struct IconImage {
    const char* name;
    const char* file;
    std::uint32_t side;
};

class IconFileTest : public ::testing::TestWithParam<IconImage> {};

TEST_P(IconFileTest, IsASixteenColourPngWithOneTransparentEntry)
{
    const Bytes file = readResource(GetParam().file);
    ASSERT_GT(file.size(), SignatureBytes);
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_TRUE(std::equal(signature.begin(), signature.end(), file.begin())) << "not a PNG file";

    const std::map<std::string, Chunk> chunks = chunksOf(file);
    ASSERT_TRUE(chunks.count("IHDR") && chunks.count("PLTE") && chunks.count("tRNS") && chunks.count("IEND"));
    const std::size_t header = chunks.at("IHDR").offset;
    EXPECT_EQ(bigEndian32(file, header), GetParam().side) << "width";
    EXPECT_EQ(bigEndian32(file, header + 4), GetParam().side) << "height";
    EXPECT_EQ(file.at(header + 9), IndexedColour);

    // Sixteen colours and the transparent one, the only entry whose alpha is not full.
    constexpr std::uint32_t Entries = 17;
    EXPECT_EQ(chunks.at("PLTE").length, 3 * Entries);
    const Chunk alphas = chunks.at("tRNS");
    ASSERT_EQ(alphas.length, Entries);
    for (std::uint32_t entry = 0; entry < Entries; ++entry) {
        EXPECT_EQ(file.at(alphas.offset + entry), entry + 1 == Entries ? 0 : 255) << "entry " << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Icons, IconFileTest,
    ::testing::Values(IconImage{"Clock16", "clock-16.png", 16}, IconImage{"Clock32", "clock-32.png", 32},
                      IconImage{"Clock48", "clock-48.png", 48}, IconImage{"Clock64", "clock-64.png", 64},
                      IconImage{"Clock96", "clock-96.png", 96}, IconImage{"Clock128", "clock-128.png", 128},
                      IconImage{"Clock256", "clock-256.png", 256}, IconImage{"Warning16", "warning-16.png", 16},
                      IconImage{"Warning32", "warning-32.png", 32}, IconImage{"Warning48", "warning-48.png", 48},
                      IconImage{"Warning64", "warning-64.png", 64}, IconImage{"Warning96", "warning-96.png", 96},
                      IconImage{"Warning128", "warning-128.png", 128}, IconImage{"Warning256", "warning-256.png", 256}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tiktora::test
