// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "image_bytes.h"

#include <cstdint>
#include <ostream>

namespace tiktora::test {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Colour&, const Colour&) = default;
};

void PrintTo(const Colour& colour, std::ostream* out);

// The fields of a bitmap file's 54-byte header that this program's bitmaps rely on.
struct BitmapHeader {
    std::uint32_t fileSize;
    std::uint32_t pixelOffset;
    std::uint32_t infoHeaderSize;
    std::int32_t width;
    std::int32_t height; // positive: the rows are stored bottom row first
    std::uint32_t bitsPerPixel;
    std::uint32_t compression;
    std::uint32_t coloursUsed; // the colour table's entries; 0 for a bitmap without one
};

[[nodiscard]] BitmapHeader readBitmapHeader(const Bytes& file);

// The pixels of an uncompressed, bottom-up bitmap file, addressed from the top-left: 24 bits per
// pixel, or 4 bits indexing a colour table.
class Bitmap {
public:
    explicit Bitmap(Bytes file);

    [[nodiscard]] const Bytes& bytes() const { return fileBytes; }
    [[nodiscard]] const BitmapHeader& header() const { return fields; }
    [[nodiscard]] Colour pixel(int x, int y) const;

private:
    [[nodiscard]] std::size_t rowStart(int y) const;
    [[nodiscard]] Colour tableColour(std::uint8_t index) const;

    Bytes fileBytes;
    BitmapHeader fields;
};

} // namespace tiktora::test
