// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/tone_stream.h"

#include "ui/qt/sound/beep_samples.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace tiktora {

namespace {

// The silence written after each tone: enough for the quiet between two beeps asked for at once to
// be heard, and short enough that the stream runs dry before the next beep of a ringing.
constexpr std::chrono::milliseconds ToneGap{50};
// How long the output stays open after the last beep: well past the end of its tone and far longer
// than the gap between two beeps of the ringing alarm.
constexpr std::chrono::seconds QuietTime{2};

QByteArray toneThenGap()
{
    const QAudioFormat format = beepFormat();
    QByteArray sound = beepSamples();
    const auto gapBytes = format.bytesForDuration(std::chrono::microseconds(ToneGap).count());
    return sound.append(QByteArray(gapBytes, '\0'));
}

bool canPlay(const QAudioDevice& device)
{
    return !device.isNull() && device.isFormatSupported(beepFormat());
}

} // namespace

ToneStream::ToneStream() : sound(toneThenGap()), outputFound(canPlay(QMediaDevices::defaultAudioOutput()))
{
    quiet.setSingleShot(true);
    quiet.setInterval(QuietTime);
    connect(&quiet, &QTimer::timeout, this, &ToneStream::closeOutput);
}

ToneStream::~ToneStream() = default;

bool ToneStream::hasOutput() const
{
    return outputFound;
}

void ToneStream::beep()
{
    // An output whose sound server has gone is stopped; the beep looks for a new one.
    if (sink != nullptr && sink->state() == QAudio::StoppedState) {
        closeOutput();
    }
    if (stream == nullptr && !openOutput()) {
        return;
    }
    stream->write(sound);
    quiet.start();
}

bool ToneStream::openOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    outputFound = canPlay(device);
    if (!outputFound) {
        return false;
    }
    sink = std::make_unique<QAudioSink>(device, beepFormat());
    // The sound server starts a stream once its buffer is nearly full, so a buffer of one beep
    // starts each beep as soon as it is written.
    sink->setBufferSize(sound.size());
    stream = sink->start();
    outputFound = stream != nullptr;
    if (!outputFound) {
        sink.reset();
    }
    return outputFound;
}

void ToneStream::closeOutput()
{
    quiet.stop();
    stream = nullptr;
    sink.reset();
}

} // namespace tiktora
