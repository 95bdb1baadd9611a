// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Reading the committed image files byte by byte, without any image library.
namespace tiktora::test {

using Bytes = std::vector<std::uint8_t>;

// The whole of a file in the resources directory; empty when it cannot be read.
[[nodiscard]] Bytes readResource(std::string_view fileName);

[[nodiscard]] std::uint32_t littleEndian16(const Bytes& bytes, std::size_t offset);
[[nodiscard]] std::uint32_t littleEndian32(const Bytes& bytes, std::size_t offset);
[[nodiscard]] std::uint32_t bigEndian16(const Bytes& bytes, std::size_t offset);
[[nodiscard]] std::uint32_t bigEndian32(const Bytes& bytes, std::size_t offset);

} // namespace tiktora::test
