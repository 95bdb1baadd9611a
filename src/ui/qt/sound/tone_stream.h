// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

class QAudioSink;
class QIODevice;

namespace tiktora {

// The audio output that the beeps are written to, meant to live on a thread of its own: opening an
// output waits on the sound server, and the window must never wait for it. Each beep is written
// whole, its tone and a silence after it, so that beeps asked for close together queue up in the
// sound server's buffer and play one after the other, each heard on its own. The silence runs to a
// little past the next step of a ringing alarm, less what the stream still holds of the beeps
// before: the beeps of a ringing play on from one another, each a few milliseconds after its ring
// step, and what the stream holds comes back to that after a ring step that came late. An open
// output wakes the program many times a second, so it is closed once no beep has come for a while.
class ToneStream final : public QObject {
    Q_OBJECT

public:
    ToneStream();
    ~ToneStream() override;
    Q_DISABLE_COPY_MOVE(ToneStream)

    // Whether an audio output was there when one was last looked for; safe to read from any thread.
    [[nodiscard]] bool hasOutput() const;

    // Plays one beep, opening the output first where none is open. Runs on the stream's thread.
    void beep();

private:
    bool openOutput();
    void closeOutput();
    // How much of the longest beep to write: as much as keeps the stream playing to a little past
    // the next ring step, and never less than the tone and its shortest silence.
    [[nodiscard]] qsizetype bytesToWrite() const;

    const QByteArray sound; // the longest beep: the tone, then silence to a little past the next ring step
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
    QTimer quiet{this};
    std::atomic<bool> outputFound;
};

} // namespace tiktora
