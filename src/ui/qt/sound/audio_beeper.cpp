// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/audio_beeper.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace tiktora {

namespace {

constexpr int SampleRate = 48000;
constexpr double ToneHertz = 880;
constexpr double ToneSeconds = 0.1;
constexpr double EdgeSeconds = 0.01; // the fade in and out that keeps the tone from clicking
constexpr double Loudness = 0.5;     // of full scale
constexpr std::chrono::milliseconds ConnectTime{250};
// How long the output stays open after the last beep: well past the end of its tone and far longer
// than the gap between two beeps of the ringing alarm.
constexpr std::chrono::seconds QuietTime{2};

// Rises from 0 to 1 over the first edge and falls back over the last, along half a cosine.
double envelope(double seconds)
{
    const double fromEdge = std::min(seconds, ToneSeconds - seconds);
    if (fromEdge >= EdgeSeconds) {
        return 1;
    }
    return 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / EdgeSeconds);
}

// The samples of one beep: 16-bit signed mono at the given rate.
QByteArray beepSamples(int sampleRate)
{
    const auto count = static_cast<qsizetype>(ToneSeconds * sampleRate);
    QByteArray samples(count * static_cast<qsizetype>(sizeof(std::int16_t)), Qt::Uninitialized);
    auto* out = reinterpret_cast<std::int16_t*>(samples.data());
    for (qsizetype i = 0; i < count; ++i) {
        const double seconds = static_cast<double>(i) / sampleRate;
        const double wave = std::sin(2 * std::numbers::pi * ToneHertz * seconds);
        out[i] = static_cast<std::int16_t>(std::lround(wave * envelope(seconds) * Loudness * INT16_MAX));
    }
    return samples;
}

} // namespace

AudioBeeper::AudioBeeper() : tone(beepSamples(SampleRate))
{
    connecting.setSingleShot(true);
    connecting.setInterval(ConnectTime);
    connect(&connecting, &QTimer::timeout, this, [this] {
        if (std::exchange(beepHeld, false)) {
            play();
        }
    });
    quiet.setSingleShot(true);
    quiet.setInterval(QuietTime);
    connect(&quiet, &QTimer::timeout, this, &AudioBeeper::closeOutput);
}

AudioBeeper::~AudioBeeper() = default;

void AudioBeeper::openOutput()
{
    outputTried = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        return;
    }
    sink = std::make_unique<QAudioSink>(device, format);
    stream = sink->start();
    silence.fill(0, sink->bufferSize());
    connecting.start();
}

bool AudioBeeper::beep()
{
    if (!outputTried) {
        openOutput();
    }
    if (stream == nullptr || sink->error() != QAudio::NoError) {
        return false;
    }
    quiet.start();
    if (connecting.isActive()) {
        beepHeld = true;
    } else {
        play();
    }
    return true;
}

void AudioBeeper::closeOutput()
{
    quiet.stop();
    connecting.stop();
    beepHeld = false;
    stream = nullptr;
    sink.reset();
    outputTried = false;
}

void AudioBeeper::play()
{
    // A beep that does not fit in the output's buffer is dropped rather than waited for. The sound
    // server starts a stream only once its buffer is full, so silence fills the rest of it after the
    // tone; while the alarm rings, the beeps and the silence between them play as one stream.
    const qsizetype free = sink->bytesFree();
    if (free >= tone.size()) {
        stream->write(tone);
        stream->write(silence.constData(), std::min(free - tone.size(), silence.size()));
    }
}

} // namespace tiktora
