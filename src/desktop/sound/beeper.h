// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/beep.h"

#include <QPluginLoader>

namespace tiktora {

class ToneOutput;

// The alarm's beep. The sound module is loaded at the first beep, not at start-up, so that the
// sound server's client library costs the clock nothing until its alarm sounds. Without the module,
// or with no sound server to play it, the beep is the X bell.
class Beeper final : public Beep {
public:
    Beeper() = default;
    ~Beeper() override;
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    void beep() override;

private:
    [[nodiscard]] ToneOutput* loadOutput();

    QPluginLoader module;
    bool loadTried = false;
    ToneOutput* output = nullptr;
};

} // namespace tiktora
