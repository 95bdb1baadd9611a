// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/host/desktop_session.h"
#include "desktop/x11/ringing_attention.h"
#include "desktop/x11/window_recall.h"

#include <QObject>
#include <QTimer>

namespace tiktora {

// Runs the clock on the desktop: the session with Qt's seams, the main window that renders its
// model, and the timers and signals that bring the session its events. After each event the window
// and the timers are brought in step with the model.
class Form1Host final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1Host)

public:
    explicit Form1Host(QtWallClock::TimeSource timeSource = &QTime::currentTime, const QLocale& locale = QLocale());

    // Loads the session and shows the window; the first tick follows at the next second.
    void start();

    // The program was started again while this clock runs: the window comes back from minimised
    // and to the front; the clock and its alarm go on as they were.
    void comeForward() { recall.recall(); }

    [[nodiscard]] const Form1& model() const { return desktop.model; }
    [[nodiscard]] Form1Window& window() { return desktop.window; }

signals:
    // An event has been handled and the window shows its outcome.
    void handled();

private:
    // Runs one event of the session, then brings the window and the timers in step with the model.
    // An event that fails stops where it failed, keeps what it changed, and the failure is reported.
    void run(void (Session::*event)());

    void connectButtons();
    void syncRingTimer();
    void tick();
    void scheduleTick();

    DesktopSession desktop;
    RingingAttention attention{desktop.window};
    WindowRecall recall{desktop.frame};
    QTimer tickTimer;
    QTimer ringTimer;
};

} // namespace tiktora
