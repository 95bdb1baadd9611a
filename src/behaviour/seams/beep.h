// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tiktora {

// The desktop's short tone.
class Beep {
public:
    virtual ~Beep() = default;
    // Never fails and never waits.
    virtual void beep() = 0;
};

} // namespace tiktora
