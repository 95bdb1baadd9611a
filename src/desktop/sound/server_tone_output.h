// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/sound/sample_cache_player.h"
#include "desktop/sound/tone_output.h"

#include <QObject>

namespace tiktora {

// The sound module's output: the beep as an alarm sound of the desktop's sound server.
class ServerToneOutput final : public QObject, public ToneOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TIKTORA_TONE_OUTPUT_IID)
    Q_INTERFACES(tiktora::ToneOutput)

public:
    ServerToneOutput() = default;
    ~ServerToneOutput() override = default;
    Q_DISABLE_COPY_MOVE(ServerToneOutput)

    bool beep(std::chrono::steady_clock::time_point asked) override;

private:
    SampleCachePlayer player;
};

} // namespace tiktora
