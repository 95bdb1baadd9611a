// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_bytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tiktora::test {

namespace {

// Throws std::out_of_range unless all width bytes from offset on lie in the buffer; a 2-byte read
// at offset 220 of a 222-byte file passes, since 220 + 2 ≤ 222, but one at 221 throws.
void requireInside(const Bytes& bytes, std::size_t offset, std::size_t width)
{
    if (offset + width > bytes.size()) {
        throw std::out_of_range("read past the end of the file");
    }
}

} // namespace

Bytes readResource(std::string_view fileName)
{
    std::ifstream file(std::filesystem::path(TIKTORA_RESOURCES_DIR) / fileName, std::ios::binary);
    // A stream that could not be opened yields no bytes, so the result is then empty;
    // istreambuf_iterator copies raw bytes without skipping whitespace.
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::uint32_t littleEndian16(const Bytes& bytes, std::size_t offset)
{
    requireInside(bytes, offset, 2);
    // The first byte is the low one: bytes 0x36 0x00 give 54.
    return bytes[offset] | (std::uint32_t{bytes[offset + 1]} << 8);
}

std::uint32_t littleEndian32(const Bytes& bytes, std::size_t offset)
{
    // Two checked 16-bit reads, low half first: 36 00 00 00 gives 54.
    return littleEndian16(bytes, offset) | (littleEndian16(bytes, offset + 2) << 16);
}

std::uint32_t bigEndian16(const Bytes& bytes, std::size_t offset)
{
    requireInside(bytes, offset, 2);
    // The first byte is the high one, the reverse of littleEndian16.
    return (std::uint32_t{bytes[offset]} << 8) | bytes[offset + 1];
}

std::uint32_t bigEndian32(const Bytes& bytes, std::size_t offset)
{
    return (bigEndian16(bytes, offset) << 16) | bigEndian16(bytes, offset + 2);
}

} // namespace tiktora::test
