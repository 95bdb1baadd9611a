// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"

#include "behaviour/alarm/alarm_rule.h"
#include "behaviour/clock/tick_schedule.h"

#include <QAbstractButton>
#include <cstdio>
#include <exception>
#include <utility>

namespace tiktora {

Form1Host::Form1Host(QtWallClock::TimeSource timeSource, const QLocale& locale) : desktop(std::move(timeSource), locale)
{
    // A precise single shot, re-armed at each tick for the next wall-clock second, keeps the tick in
    // phase with the clock: the coarse timer may come 5% early or late and skip or repeat a second.
    tickTimer.setTimerType(Qt::PreciseTimer);
    tickTimer.setSingleShot(true);
    connect(&tickTimer, &QTimer::timeout, this, &Form1Host::tick);
    ringTimer.setTimerType(Qt::PreciseTimer);
    ringTimer.setInterval(desktop.model.Timer1.interval);
    connect(&ringTimer, &QTimer::timeout, this, [this] { run(&Session::ringStep); });
    connect(&desktop.window, &Form1Window::closing, this, [this] {
        run(&Session::unload);
        // The window's timers go with it.
        tickTimer.stop();
        ringTimer.stop();
    });
    connectButtons();
}

void Form1Host::connectButtons()
{
    const Form1& form = desktop.model;
    const std::pair<const Button*, void (Session::*)()> clicks[] = {
        {&form.Command6, &Session::clickCommand6}, {&form.Command4, &Session::clickCommand4},
        {&form.Command3, &Session::clickCommand3}, {&form.Command2, &Session::clickCommand2},
        {&form.Command1, &Session::clickCommand1},
    };
    for (const auto& [button, click] : clicks) {
        connect(&desktop.window.buttonFor(*button), &QAbstractButton::clicked, this,
                [this, event = click] { run(event); });
    }
}

void Form1Host::run(void (Session::*event)())
{
    try {
        (desktop.session.*event)();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tiktora: run-time error: %s\n", error.what());
    }
    desktop.window.sync();
    syncRingTimer();
    emit handled();
}

void Form1Host::syncRingTimer()
{
    const bool ringing = desktop.model.Timer1.enabled;
    if (ringing && !ringTimer.isActive()) {
        ringTimer.start();
    } else if (!ringing) {
        ringTimer.stop();
    }
    // "Stop" ends the call for attention at once; the ring timer stops at the next tick.
    attention.follow(ringing && isArmed(desktop.model));
}

void Form1Host::start()
{
    run(&Session::load);
    desktop.window.show();
    scheduleTick();
}

void Form1Host::tick()
{
    run(&Session::tick);
    scheduleTick();
}

void Form1Host::scheduleTick()
{
    if (desktop.model.Timer4.enabled) {
        tickTimer.start(delayToNextTick(std::chrono::milliseconds(desktop.clock.now().msec())));
    }
}

} // namespace tiktora
