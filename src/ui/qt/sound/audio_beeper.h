// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/qt/sound/beep_requests.h"
#include "ui/qt/sound/tone_stream.h"
#include "ui/qt/tone_output.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <memory>

namespace tiktora {

// The alarm's beep: a short soft-edged tone played through the desktop's sound server. The audio
// output lives on a thread of its own, so a beep only hands the work over and returns at once: the
// ring step never waits on the sound system, not even while an output opens. An open output keeps
// the sound server and its client library busy many times a second, so it is closed once no beep
// has come for a while.
class AudioBeeper final : public QObject, public ToneOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TIKTORA_TONE_OUTPUT_IID)
    Q_INTERFACES(tiktora::ToneOutput)

public:
    AudioBeeper();
    ~AudioBeeper() override;
    Q_DISABLE_COPY_MOVE(AudioBeeper)

    bool beep() override;

private:
    void playAskedBeeps();

    BeepRequests requests;
    QElapsedTimer sinceLookedAgain; // on the caller's thread
    ToneStream tones;               // used on soundThread alone, once it has started
    std::unique_ptr<QThread> soundThread;
};

} // namespace tiktora
