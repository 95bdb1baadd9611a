// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/window_recall.h"

#include "desktop/x11/qt_window_frame.h"

#include <chrono>

namespace tiktora {

namespace {

// The ringing's pace: a ring step asks for the window every 200 ms.
constexpr auto StepInterval = std::chrono::milliseconds(200);
// Each of the three requests has 600 ms before the next is tried; a window manager that takes none
// of them in this time will not.
constexpr qint64 GiveUpMilliseconds = 4000;

} // namespace

WindowRecall::WindowRecall(QtWindowFrame& recalled) : frame(recalled)
{
    steps.setInterval(StepInterval);
    connect(&steps, &QTimer::timeout, this, &WindowRecall::step);
}

void WindowRecall::recall()
{
    sinceRecalled.start();
    steps.start();
    step();
}

void WindowRecall::step()
{
    frame.setWindowState(WindowState::Normal);
    if (!frame.isMinimised()) {
        frame.bringToFront();
        steps.stop();
    } else if (sinceRecalled.hasExpired(GiveUpMilliseconds)) {
        steps.stop();
    }
}

} // namespace tiktora
