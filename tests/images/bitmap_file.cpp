// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmap_file.h"

#include <stdexcept>
#include <utility>

namespace tiktora::test {

namespace {

// Each stored row is padded to a whole number of 32-bit words.
constexpr std::size_t RowAlignmentBits = 32;
// The 14-byte file header comes before the info header, and the colour table follows the info
// header.
constexpr std::size_t FileHeaderBytes = 14;
constexpr std::size_t TableEntryBytes = 4; // blue, green, red, unused

// Blue, green and red bytes from `at` on, as a bitmap stores a colour.
Colour colourAt(const Bytes& bytes, std::size_t at)
{
    // Three bytes are needed from at, so anything past the end throws instead of reading out of
    // range.
    if (at + 3 > bytes.size()) {
        throw std::out_of_range("colour past the end of the file");
    }
    // The file stores blue, green, red, and Colour takes red, green, blue, hence the reversed
    // indices.
    return Colour{bytes[at + 2], bytes[at + 1], bytes[at]};
}

} // namespace

void PrintTo(const Colour& colour, std::ostream* out)
{
    *out << '(' << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ')';
}

// Fields are read little-endian at fixed offsets in the file and info headers. Width and height
// are reinterpreted as signed, and bitsPerPixel is the only 16-bit field.
BitmapHeader readBitmapHeader(const Bytes& file)
{
    return BitmapHeader{
        littleEndian32(file, 2),
        littleEndian32(file, 10),
        littleEndian32(file, 14),
        static_cast<std::int32_t>(littleEndian32(file, 18)),
        static_cast<std::int32_t>(littleEndian32(file, 22)),
        littleEndian16(file, 28),
        littleEndian32(file, 30),
        littleEndian32(file, 46),
    };
}

// fields is built from fileBytes, which works only because fileBytes is declared first. Any other
// compression or bit depth throws here.
Bitmap::Bitmap(Bytes file) : fileBytes(std::move(file)), fields(readBitmapHeader(fileBytes))
{
    if (fields.compression != 0 || (fields.bitsPerPixel != 24 && fields.bitsPerPixel != 4)) {
        throw std::invalid_argument("not an uncompressed bitmap of 24 or 4 bits per pixel");
    }
}

std::size_t Bitmap::rowStart(int y) const
{
    const auto rowBits = static_cast<std::size_t>(fields.width) * fields.bitsPerPixel;
    // For a 529-pixel row at 4 bits, 2116 bits round up to 67 words, which is 268 bytes.
    const std::size_t rowBytes = (rowBits + RowAlignmentBits - 1) / RowAlignmentBits * (RowAlignmentBits / 8);
    // Rows are stored bottom first, so y = 0 maps to the last stored row and y = height - 1 to
    // pixelOffset.
    return fields.pixelOffset + static_cast<std::size_t>(fields.height - 1 - y) * rowBytes;
}

Colour Bitmap::tableColour(std::uint8_t index) const
{
    // A bitmap with coloursUsed 0 makes every index throw.
    if (index >= fields.coloursUsed) {
        throw std::out_of_range("colour index past the colour table");
    }
    // Entry i sits at 14 + infoHeaderSize + 4i, e.g. 54 + 4i for a 40-byte info header.
    return colourAt(fileBytes, FileHeaderBytes + fields.infoHeaderSize + index * TableEntryBytes);
}

Colour Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= fields.width || y >= fields.height) {
        throw std::out_of_range("pixel outside the bitmap");
    }
    const auto column = static_cast<std::size_t>(x);
    if (fields.bitsPerPixel == 24) {
        return colourAt(fileBytes, rowStart(y) + column * 3);
    }
    // A 4-bit pixel shares its byte with its neighbour, so column 5 lies in byte 2 of the row.
    const std::size_t at = rowStart(y) + column / 2;
    if (at >= fileBytes.size()) {
        throw std::out_of_range("pixel past the end of the file");
    }
    // Two pixels a byte, the left one in the high half.
    const auto pair = fileBytes[at];
    return tableColour(static_cast<std::uint8_t>(column % 2 == 0 ? pair >> 4 : pair & 0x0F));
}

} // namespace tiktora::test
