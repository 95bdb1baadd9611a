#include "ui/qt/beeper.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tiktora {

namespace {

constexpr int SampleRate = 48000;
constexpr double ToneHertz = 880;
constexpr double ToneSeconds = 0.1;
constexpr double EdgeSeconds = 0.01; // the fade in and out that keeps the tone from clicking
constexpr double Loudness = 0.5;     // of full scale
constexpr int BufferedBeeps = 4;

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

Beeper::Beeper() : tone(beepSamples(SampleRate))
{
}

Beeper::~Beeper() = default;

void Beeper::openOutput()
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
    sink->setBufferSize(tone.size() * BufferedBeeps);
    stream = sink->start();
}

void Beeper::beep()
{
    if (!outputTried) {
        openOutput();
    }
    if (stream == nullptr || sink->error() != QAudio::NoError) {
        QApplication::beep();
        return;
    }
    // A beep that does not fit in the output's buffer is dropped rather than waited for.
    if (sink->bytesFree() >= tone.size()) {
        stream->write(tone);
    }
}

} // namespace tiktora
