// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/qt/tone_output.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

namespace tiktora {

// The alarm's beep: a short soft-edged tone played through the desktop's sound server. An audio
// output is opened at a beep and kept open while beeps follow; each beep writes its samples to it, so
// five beeps a second neither stutter nor wait on the sound system. A new output takes a moment to
// connect to the sound server and drops what is written before, so a beep in that moment is held
// until it has connected. An open output wakes the program many times a second even when it plays
// only silence, so it is closed once no beep has come for a while.
class AudioBeeper final : public QObject, public ToneOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TIKTORA_TONE_OUTPUT_IID)
    Q_INTERFACES(tiktora::ToneOutput)

public:
    AudioBeeper();
    ~AudioBeeper() override;

    bool beep() override;

private:
    void openOutput();
    void closeOutput();
    void play();

    QByteArray tone;
    QByteArray silence;
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
    bool outputTried = false;
    QTimer connecting;
    bool beepHeld = false;
    QTimer quiet;
};

} // namespace tiktora
