// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tiktora {

// How long one beep's tone sounds.
constexpr std::chrono::milliseconds ToneTime{100};

// The beep's samples are 16-bit signed mono at this rate.
constexpr std::uint32_t ToneSampleRate = 48000;

// The samples of one beep: a soft-edged 880 Hz tone of ToneTime at half of full scale, then silence
// up to a whole number of PipeWire's largest cycles. PipeWire plays a cached sample in whole cycles
// (1024 samples at its defaults, up to 2048) and leaves out a last part shorter than one, which cut
// the tone's last 15 ms with a click; PulseAudio plays the silence as silence.
std::vector<std::int16_t> beepTone();

// How many samples a cycle of PipeWire's may hold at most, at its defaults.
constexpr std::size_t LargestServerCycle = 2048;

} // namespace tiktora
