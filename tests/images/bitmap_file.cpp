// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmap_file.h"

#include <stdexcept>
#include <utility>

namespace tiktora::test {

namespace {

constexpr int BytesPerPixel = 3;
constexpr int RowAlignmentBytes = 4;

} // namespace

void PrintTo(const Colour& colour, std::ostream* out)
{
    *out << '(' << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ')';
}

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
    };
}

Bitmap24::Bitmap24(Bytes file) : fileBytes(std::move(file)), fields(readBitmapHeader(fileBytes)) {}

Colour Bitmap24::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= fields.width || y >= fields.height) {
        throw std::out_of_range("pixel outside the bitmap");
    }
    const int rowBytes = (fields.width * BytesPerPixel + RowAlignmentBytes - 1) / RowAlignmentBytes * RowAlignmentBytes;
    const std::size_t at = fields.pixelOffset + static_cast<std::size_t>(fields.height - 1 - y) * rowBytes
                           + static_cast<std::size_t>(x) * BytesPerPixel;
    if (at + BytesPerPixel > fileBytes.size()) {
        throw std::out_of_range("pixel past the end of the file");
    }
    return Colour{fileBytes[at + 2], fileBytes[at + 1], fileBytes[at]};
}

} // namespace tiktora::test
