// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/beep_samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tiktora {

namespace {

constexpr int SampleRate = 48000;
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

QAudioFormat beepFormat()
{
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray beepSamples()
{
    const auto count = static_cast<qsizetype>(ToneSeconds * SampleRate);
    QByteArray samples(count * static_cast<qsizetype>(sizeof(std::int16_t)), Qt::Uninitialized);
    auto* out = reinterpret_cast<std::int16_t*>(samples.data());
    for (qsizetype i = 0; i < count; ++i) {
        const double seconds = static_cast<double>(i) / SampleRate;
        const double wave = std::sin(2 * std::numbers::pi * ToneHertz * seconds);
        out[i] = static_cast<std::int16_t>(std::lround(wave * envelope(seconds) * Loudness * INT16_MAX));
    }
    return samples;
}

} // namespace tiktora
