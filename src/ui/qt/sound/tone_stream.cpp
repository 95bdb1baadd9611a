// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/tone_stream.h"

#include "ui/qt/sound/beep_samples.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>

namespace tiktora {

namespace {

// The beat of the ringing alarm: one beep each ring step.
constexpr std::chrono::milliseconds RingStep{200};
// What the stream is to hold still when the next ring step's beep comes, so that it plays on from
// one beep to the next instead of running dry between them: each time a stream runs dry, the sound
// server reports it, stops the stream and starts it again at the next beep, and the client library
// asks it for the stream's timing again and again: a third of the program's wake-ups while it rang.
// More than the 20 ms steps in which the sound server asks for more sound, by which what the stream
// holds may be counted too high.
constexpr std::chrono::milliseconds HeldAtNextStep{40};
// The shortest silence after a tone: enough for two beeps asked for at once to be heard apart.
constexpr std::chrono::milliseconds ShortestGap{50};
// A beep that comes within this long of the one before is taken for one of a ringing, whose next
// beep is due one ring step later; a beep on its own gets the shortest silence.
constexpr auto RingingBeat = RingStep * 3 / 2;

qsizetype bytesFor(std::chrono::microseconds time)
{
    return beepFormat().bytesForDuration(time.count());
}

// The longest beep: the tone, then silence to a little past the next ring step.
QByteArray toneThenSilence()
{
    QByteArray sound = beepSamples();
    return sound.append(QByteArray(bytesFor(RingStep + HeldAtNextStep) - sound.size(), '\0'));
}

bool canPlay(const QAudioDevice& device)
{
    return !device.isNull() && device.isFormatSupported(beepFormat());
}

} // namespace

ToneStream::ToneStream() : sound(toneThenSilence()), outputFound(canPlay(QMediaDevices::defaultAudioOutput())) {}

ToneStream::~ToneStream() = default;

bool ToneStream::hasOutput() const
{
    return outputFound;
}

bool ToneStream::isOpen() const
{
    return stream != nullptr;
}

void ToneStream::beep()
{
    // An output whose sound server has gone is stopped; the beep looks for a new one.
    if (sink != nullptr && sink->state() == QAudio::StoppedState) {
        close();
    }
    if (stream == nullptr && !openOutput()) {
        return;
    }
    const qsizetype length = bytesToWrite();
    sinceBeep.start();
    stream->write(sound.constData(), length);
}

qsizetype ToneStream::bytesToWrite() const
{
    const qsizetype shortest = bytesFor(ToneTime + ShortestGap);
    if (!sinceBeep.isValid() || sinceBeep.hasExpired(RingingBeat.count())) {
        return shortest;
    }
    // What the stream holds: its buffer, less the room that the sound server has asked to have filled.
    const qsizetype held = std::max<qsizetype>(0, sink->bufferSize() - sink->bytesFree());
    const qsizetype wanted = std::clamp(sound.size() - held, shortest, sound.size());
    return wanted - wanted % beepFormat().bytesPerFrame();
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
    // starts a beep into an empty stream as soon as it is written.
    sink->setBufferSize(sound.size());
    stream = sink->start();
    outputFound = stream != nullptr;
    if (!outputFound) {
        sink.reset();
    }
    return outputFound;
}

void ToneStream::close()
{
    stream = nullptr;
    sink.reset();
}

} // namespace tiktora
