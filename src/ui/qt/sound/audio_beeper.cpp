// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/audio_beeper.h"

#include "ui/qt/sound/tone_stream.h"

namespace tiktora {

AudioBeeper::AudioBeeper() : stream(new ToneStream)
{
    soundThread.setObjectName(QStringLiteral("tiktora-sound"));
    stream->moveToThread(&soundThread);
    connect(&soundThread, &QThread::finished, stream, &QObject::deleteLater);
    soundThread.start();
}

AudioBeeper::~AudioBeeper()
{
    soundThread.quit();
    soundThread.wait();
}

bool AudioBeeper::beep()
{
    if (!stream->hasOutput()) {
        return false;
    }
    QMetaObject::invokeMethod(stream, &ToneStream::beep, Qt::QueuedConnection);
    return true;
}

} // namespace tiktora
