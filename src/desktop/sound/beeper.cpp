// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sound/beeper.h"

#include "desktop/sound/tone_output.h"

#include <QApplication>
#include <QDir>
#include <chrono>
#include <utility>

namespace tiktora {

namespace {
const QString ModuleName = QStringLiteral(TIKTORA_SOUND_MODULE_NAME);
const QString InstalledModuleDirectory = QStringLiteral(TIKTORA_SOUND_MODULE_DIRECTORY_FROM_PROGRAM);

// Where the program looks for its sound module: where the install puts it, found from the program's
// own directory, then that directory itself, where a build leaves it.
QStringList moduleDirectories()
{
    const QDir programDirectory(QApplication::applicationDirPath());
    return {QDir::cleanPath(programDirectory.filePath(InstalledModuleDirectory)), programDirectory.path()};
}

} // namespace

Beeper::~Beeper()
{
    // Closes the audio output while the application still runs; the library itself stays loaded.
    if (module.isLoaded()) {
        module.unload();
    }
}

void Beeper::beep()
{
    // The moment of asking is taken before the module is loaded, which takes a while at the first
    // beep: the beeps keep the distance they were asked at.
    const auto asked = std::chrono::steady_clock::now();
    if (!std::exchange(loadTried, true)) {
        output = loadOutput();
    }
    if (output == nullptr || !output->beep(asked)) {
        QApplication::beep();
    }
}

ToneOutput* Beeper::loadOutput()
{
    for (const QString& directory : moduleDirectories()) {
        module.setFileName(QDir(directory).filePath(ModuleName));
        if (auto* found = qobject_cast<ToneOutput*>(module.instance())) {
            return found;
        }
    }
    qWarning("tiktora: no sound module (%s), the alarm beeps with the X bell", qPrintable(module.errorString()));
    return nullptr;
}

} // namespace tiktora
