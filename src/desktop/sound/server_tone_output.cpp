// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sound/server_tone_output.h"

namespace tiktora {

bool ServerToneOutput::beep(std::chrono::steady_clock::time_point asked)
{
    return player.play(asked);
}

} // namespace tiktora
