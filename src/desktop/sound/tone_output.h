// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtPlugin>

#include <chrono>

namespace tiktora {

// Where the alarm's beep is played. The desktop's sound libraries are large and a clock rarely
// beeps, so the output lives in a module of its own that is loaded at the first beep.
class ToneOutput {
public:
    ToneOutput() = default;
    virtual ~ToneOutput() = default;
    ToneOutput(const ToneOutput&) = delete;
    ToneOutput& operator=(const ToneOutput&) = delete;

    // Plays one beep asked for at `asked`, or has it played once the sound server is reached; false
    // when no sound server is there to play it.
    virtual bool beep(std::chrono::steady_clock::time_point asked) = 0;
};

} // namespace tiktora

#define TIKTORA_TONE_OUTPUT_IID "tiktora.ToneOutput/2"
Q_DECLARE_INTERFACE(tiktora::ToneOutput, TIKTORA_TONE_OUTPUT_IID)
