// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"
#include "behaviour/session/session.h"
#include "desktop/sound/beeper.h"
#include "desktop/widgets/form1_window.h"
#include "desktop/widgets/qt_regional_text.h"
#include "desktop/widgets/qt_wall_clock.h"
#include "desktop/x11/qt_window_frame.h"

#include <QLocale>

namespace tiktora {

// The clock on the desktop, built top-down in the one order in which each part finds the parts it
// takes already made: the model, the window that shows it, the window's frame, Qt's clock, regional
// text and beep, and last the session on all of them. The host, the Qt tests and the benchmarks
// build their clock through this and nothing else.
struct DesktopSession {
    explicit DesktopSession(QtWallClock::TimeSource timeSource = &QTime::currentTime,
                            const QLocale& locale = QLocale());
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    DesktopSession(DesktopSession&&) = delete;
    DesktopSession& operator=(DesktopSession&&) = delete;
    ~DesktopSession() = default;

    Form1 model;
    Form1Window window;
    QtWindowFrame frame;
    QtWallClock clock;
    QtRegionalText text;
    Beeper beeper;
    Session session;
};

} // namespace tiktora
