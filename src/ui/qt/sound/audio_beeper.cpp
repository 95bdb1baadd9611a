// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/audio_beeper.h"

#include <QCoreApplication>
#include <chrono>

namespace tiktora {

namespace {

// How long the output stays open after the last beep: well past the end of its tone and far longer
// than the gap between two beeps of the ringing alarm.
constexpr std::chrono::seconds QuietTime{2};
// How often beeps with no output look for one again.
constexpr std::chrono::milliseconds LookAgainEvery{1000};

} // namespace

AudioBeeper::AudioBeeper() : soundThread(QThread::create([this] { playAskedBeeps(); }))
{
    soundThread->setObjectName(QStringLiteral("tiktora-sound"));
    soundThread->start();
}

AudioBeeper::~AudioBeeper()
{
    requests.stop();
    soundThread->wait();
}

bool AudioBeeper::beep()
{
    if (tones.hasOutput()) {
        requests.ask();
        return true;
    }
    // No output was there when one was last looked for (no sound server, or one that went away):
    // this beep is the caller's to play, and now and then the sound thread looks again, playing the
    // beep if it finds one, so that the beeps come back with a sound server that comes back.
    if (!sinceLookedAgain.isValid() || sinceLookedAgain.hasExpired(LookAgainEvery.count())) {
        sinceLookedAgain.start();
        requests.ask();
    }
    return false;
}

// The sound thread runs no event loop: it sleeps until a beep is asked for or the quiet time ends.
// Qt's audio output keeps a 20 ms timer for as long as it is open, which feeds outputs that pull
// their sound and does nothing for this one, which is written to; an event loop would wake for it
// fifty times a second all through a ringing.
void AudioBeeper::playAskedBeeps()
{
    for (;;) {
        switch (tones.isOpen() ? requests.nextWithin(QuietTime) : requests.next()) {
        case BeepRequests::Next::Beep:
            // What the output hears of its sound server, such as the server going away, comes as
            // posted events; they are taken before the output is used.
            QCoreApplication::sendPostedEvents();
            tones.beep();
            break;
        case BeepRequests::Next::Quiet:
            tones.close();
            break;
        case BeepRequests::Next::Stop:
            tones.close();
            return;
        }
    }
}

} // namespace tiktora
