// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/image_transfer.h"

#include <cstdlib>

namespace tiktora {

void sendPixelsInRequests()
{
    constexpr int KeepUsersValue = 0;
    setenv(NoSharedMemoryVariable, "1", KeepUsersValue);
}

} // namespace tiktora
