// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sound/beep_tone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace tiktora {

namespace {

constexpr double ToneHertz = 880;
constexpr double ToneSeconds = std::chrono::duration<double>(ToneTime).count();
constexpr double EdgeSeconds = 0.01; // the fade in and out that keeps the tone from clicking
constexpr double Loudness = 0.5;     // of full scale

// Rises from 0 to 1 over the first edge and falls back over the last, along half a cosine.
double envelope(double seconds)
{
    const double fromEdge = std::min(seconds, ToneSeconds - seconds);
    if (fromEdge >= EdgeSeconds) {
        return 1;
    }
    return 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / EdgeSeconds);
}

} // namespace

std::vector<std::int16_t> beepTone()
{
    constexpr auto count = static_cast<std::size_t>(ToneSeconds * ToneSampleRate);
    constexpr std::size_t cycles = (count + LargestServerCycle - 1) / LargestServerCycle;
    constexpr double FullScale = std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples(cycles * LargestServerCycle, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const double seconds = static_cast<double>(i) / ToneSampleRate;
        const double wave = std::sin(2 * std::numbers::pi * ToneHertz * seconds);
        samples[i] = static_cast<std::int16_t>(std::lround(wave * envelope(seconds) * Loudness * FullScale));
    }
    return samples;
}

} // namespace tiktora
