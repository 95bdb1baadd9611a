// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/qt/tone_output.h"

#include <QObject>
#include <QThread>

namespace tiktora {

class ToneStream;

// The alarm's beep: a short soft-edged tone played through the desktop's sound server. The audio
// output lives on a thread of its own, so a beep only hands the work over and returns at once: the
// ring step never waits on the sound system, not even while an output opens.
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
    QThread soundThread;
    ToneStream* stream; // lives on soundThread, which deletes it when it finishes
};

} // namespace tiktora
