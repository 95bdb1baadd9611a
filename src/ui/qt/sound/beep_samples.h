// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <chrono>

namespace tiktora {

// How long one beep's tone sounds.
constexpr std::chrono::milliseconds ToneTime{100};

// The format the beep is played in: 16-bit signed mono.
QAudioFormat beepFormat();

// The samples of one beep in beepFormat(): a soft-edged 880 Hz tone of ToneTime.
QByteArray beepSamples();

} // namespace tiktora
