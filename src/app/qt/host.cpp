// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/host.h"

#include "alarm/alarm_setting.h"
#include "alarm/ringing.h"
#include "app/window_events.h"
#include "clock/tick.h"
#include "clock/tick_schedule.h"
#include "credits/qt/form2_window.h"

#include <QAbstractButton>
#include <cstdio>
#include <exception>
#include <utility>

namespace tiktora {

// Members are built in declaration order: form before mainWindow, which takes it, and mainWindow
// and wallClock before platform, which takes both.
Form1Host::Form1Host(QtPlatform::WallClock clock, const QLocale& locale)
    : wallClock(std::move(clock)),
      mainWindow(form),
      platform(mainWindow, locale, wallClock),
      credits([this] {
          // Runs only when Credits first needs a window; the raw pointer kept for creditsWindow()
          // stays valid while Credits owns the window.
          auto window = std::make_unique<Form2Window>(mainWindow);
          creditsWidget = window.get();
          return window;
      })
{
    // A precise single shot, re-armed at each tick for the next wall-clock second, keeps the tick in
    // phase with the clock: the coarse timer may come 5% early or late and skip or repeat a second.
    tickTimer.setTimerType(Qt::PreciseTimer);
    // Single shot: scheduleTick re-arms it after each tick with a delay computed afresh.
    tickTimer.setSingleShot(true);
    connect(&tickTimer, &QTimer::timeout, this, &Form1Host::tick);
    ringTimer.setTimerType(Qt::PreciseTimer);
    // Repeats at Timer1's interval, but only while syncRingTimer finds Timer1 enabled.
    ringTimer.setInterval(form.Timer1.interval);
    // Ring steps go through run so the window and the ring timer follow each step.
    connect(&ringTimer, &QTimer::timeout, this, [this] { run([this] { ringStep(form, platform); }); });
    connect(&mainWindow, &Form1Window::closing, this, [this] {
        run([this] { unloadForm1(form, platform); });
        // The window's timers go with it.
        tickTimer.stop();
        ringTimer.stop();
    });
    connectButtons();
}

void Form1Host::connectButtons()
{
    const std::pair<const Button*, std::function<void()>> clicks[] = {
        {&form.Command6, [this] { clickCommand6(platform); }},
        {&form.Command4, [this] { credits.clickCommand4(); }},
        {&form.Command3, [this] { clickCommand3(form, platform); }},
        {&form.Command2, [this] { clickCommand2(form, platform); }},
        {&form.Command1, [this] { clickCommand1(form, platform); }},
    };
    for (const auto& [button, clickHandler] : clicks) {
        // The handler is copied into the connection because clicks is a local array that is gone
        // once this method returns.
        auto* widget = static_cast<QAbstractButton*>(mainWindow.widgetFor(*button));
        connect(widget, &QAbstractButton::clicked, this, [this, handler = clickHandler] { run(handler); });
    }
}

void Form1Host::run(const std::function<void()>& handler)
{
    // Only std::exception is caught; the syncs below still run after it, so a partial change is
    // shown.
    try {
        handler();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tiktora: run-time error: %s\n", error.what());
    }
    mainWindow.sync();
    // Handlers only flip Timer1.enabled; this turns the flag into starting or stopping the Qt
    // timer.
    syncRingTimer();
}

void Form1Host::syncRingTimer()
{
    // A running timer is not restarted, since QTimer::start would push the next ring step a full
    // interval later on every tick that re-enables Timer1.
    if (form.Timer1.enabled && !ringTimer.isActive()) {
        ringTimer.start();
    } else if (!form.Timer1.enabled) {
        ringTimer.stop();
    }
}

void Form1Host::start()
{
    run([this] { loadForm1(form, platform); });
    // Load runs before show, so the window first appears in the state load leaves.
    mainWindow.show();
    scheduleTick();
}

void Form1Host::tick()
{
    run([this] { tiktora::tick(form, platform); });
    // Scheduled after the handler, so the delay is measured from when it finished.
    scheduleTick();
}

void Form1Host::scheduleTick()
{
    // With Timer4 off nothing re-arms the tick timer, and ticks stop.
    if (form.Timer4.enabled) {
        // At 500 ms past a second the delay is 1000 - 497 = 503 ms, landing 3 ms past the next
        // second.
        tickTimer.start(delayToNextTick(std::chrono::milliseconds(wallClock().msec())));
    }
}

} // namespace tiktora
