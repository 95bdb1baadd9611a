#pragma once

#include <QByteArray>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

namespace tiktora {

// The alarm's beep: a short soft-edged tone played through the desktop's sound server. One audio
// output is opened at the first beep and kept open; each beep writes its samples to it, so five beeps
// a second neither stutter nor wait on the sound system. A new output takes a moment to connect to
// the sound server and drops what is written before, so a beep in that moment is held until it has
// connected. With no audio output it rings the X bell.
class Beeper final {
public:
    Beeper();
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    void beep();

private:
    void openOutput();
    void play();

    QByteArray tone;
    QByteArray silence;
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
    bool outputTried = false;
    QTimer connecting;
    bool beepHeld = false;
};

// The samples of one beep: 16-bit signed mono at the given rate.
[[nodiscard]] QByteArray beepSamples(int sampleRate);

} // namespace tiktora
