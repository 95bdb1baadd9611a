#pragma once

#include <QPluginLoader>
#include <QStringList>

namespace tiktora {

class ToneOutput;

// The alarm's beep. The sound module is loaded at the first beep, not at start-up, so that the
// sound libraries cost the clock nothing until its alarm sounds. Without the module, or without an
// audio output, the beep is the X bell.
class Beeper final {
public:
    // `moduleDirectories` are searched in order for the sound module.
    explicit Beeper(QStringList moduleDirectories = installedModuleDirectories());
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    void beep();

    // Where the program looks for its sound module: where it is installed beside the program, then
    // the program's own directory, where a build leaves it.
    [[nodiscard]] static QStringList installedModuleDirectories();

private:
    [[nodiscard]] ToneOutput* loadOutput();

    QStringList moduleDirectories;
    QPluginLoader module;
    bool loadTried = false;
    ToneOutput* output = nullptr;
};

} // namespace tiktora
