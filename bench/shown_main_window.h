// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/host/desktop_session.h"

#include <QTime>

namespace tiktora::bench {

// The main window as the desktop host builds it, loaded and shown, on a clock that moves on one
// second at each reading. No timer runs: the benchmark decides when the clock ticks.
class ShownMainWindow final {
public:
    ShownMainWindow();

    // What the host does at each pulse of the tick timer: the session's tick, then the window brought
    // in step with the model, which asks for a repaint of whatever changed.
    void tick();

    [[nodiscard]] Form1Window& window() { return desktop.window; }

private:
    QTime readClock();

    QTime now;
    DesktopSession desktop;
};

} // namespace tiktora::bench
