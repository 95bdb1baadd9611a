// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace tiktora {

// How long one beep's tone sounds.
constexpr std::chrono::milliseconds ToneTime{100};

// The beep's samples are 16-bit signed mono at this rate.
constexpr std::uint32_t ToneSampleRate = 48000;

// The samples of one beep: a soft-edged 880 Hz tone of ToneTime at half of full scale.
std::vector<std::int16_t> beepTone();

} // namespace tiktora
