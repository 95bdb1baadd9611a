// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "credits/credits.h"
#include "ui/form1.h"
#include "ui/qt/form1_window.h"
#include "ui/qt/qt_platform.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace tiktora {

// Runs the main window on the desktop: creates the model and its window, runs the handlers on
// their events (load, clicks, timers, close) and brings the window in step after each.
class Form1Host final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1Host)

public:
    explicit Form1Host(QtPlatform::WallClock wallClock = &QTime::currentTime, const QLocale& locale = QLocale());

    // Runs the load handler and shows the window; the first tick follows at the next second.
    void start();

    [[nodiscard]] const Form1& model() const { return form; }
    [[nodiscard]] Form1Window& window() { return mainWindow; }
    // The credits window, once "?" has created it.
    [[nodiscard]] QWidget* creditsWindow() const { return creditsWidget; }

private:
    // Runs one handler, then brings the window and the timers in step with the model. A handler
    // that fails stops where it failed, keeps what it changed, and the failure is reported.
    void run(const std::function<void()>& handler);

    void connectButtons();
    void syncRingTimer();
    void tick();
    void scheduleTick();

    QtPlatform::WallClock wallClock;
    Form1 form;
    Form1Window mainWindow;
    QtPlatform platform;
    QTimer tickTimer;
    QTimer ringTimer;
    QWidget* creditsWidget = nullptr;
    Credits credits;
};

} // namespace tiktora
