// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <atomic>
#include <memory>

class QAudioSink;
class QIODevice;

namespace tiktora {

// The audio output that the beeps are written to, meant to live on a thread of its own: opening an
// output waits on the sound server, and the window must never wait for it. Each beep is written
// whole, its tone and a silence after it, so that beeps asked for close together queue up in the
// sound server's buffer and play one after the other, each heard on its own. The beeps of a ringing
// alarm play on from one another: the silence after each runs to a little past the next ring step,
// less what the stream still holds of the beeps before, so that each beep plays a few milliseconds
// after its ring step and the stream never runs dry between them.
class ToneStream final {
public:
    ToneStream();
    ~ToneStream();
    ToneStream(const ToneStream&) = delete;
    ToneStream& operator=(const ToneStream&) = delete;

    // Whether an audio output was there when one was last looked for; safe to read from any thread.
    [[nodiscard]] bool hasOutput() const;
    [[nodiscard]] bool isOpen() const;

    // Plays one beep, opening the output first where none is open. Runs on the stream's thread, as
    // does close().
    void beep();
    void close();

private:
    bool openOutput();
    // How much of the longest beep to write: the tone and its shortest silence for a beep on its
    // own; for one of a ringing, as much as keeps the stream playing to a little past the next ring
    // step, and never less.
    [[nodiscard]] qsizetype bytesToWrite() const;

    const QByteArray sound; // the longest beep: the tone, then silence to a little past the next ring step
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
    QElapsedTimer sinceBeep;
    std::atomic<bool> outputFound;
};

} // namespace tiktora
