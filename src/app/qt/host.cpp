#include "app/qt/host.h"

#include "app/window_events.h"
#include "clock/tick.h"
#include "clock/tick_schedule.h"

#include <QAbstractButton>

namespace tiktora {

Form1Host::Form1Host(QtPlatform::WallClock clock, const QLocale& locale)
    : wallClock(std::move(clock)), mainWindow(form), platform(mainWindow, locale, wallClock)
{
    // A precise single shot, re-armed at each tick for the next wall-clock second, keeps the tick in
    // phase with the clock: the coarse timer may come 5% early or late and skip or repeat a second.
    tickTimer.setTimerType(Qt::PreciseTimer);
    tickTimer.setSingleShot(true);
    connect(&tickTimer, &QTimer::timeout, this, &Form1Host::tick);
    connect(&mainWindow, &Form1Window::closing, this, [this] {
        tickTimer.stop();
        run([this] { unloadForm1(form, platform); });
    });
    connectButtons();
}

void Form1Host::connectButtons()
{
    auto* minimise = static_cast<QAbstractButton*>(mainWindow.widgetFor(form.Command6));
    connect(minimise, &QAbstractButton::clicked, this, [this] { run([this] { clickCommand6(platform); }); });
}

void Form1Host::start()
{
    run([this] { loadForm1(form, platform); });
    mainWindow.show();
    scheduleTick();
}

void Form1Host::tick()
{
    run([this] { tiktora::tick(form, platform); });
    scheduleTick();
}

void Form1Host::scheduleTick()
{
    if (form.Timer4.enabled) {
        tickTimer.start(delayToNextTick(std::chrono::milliseconds(wallClock().msec())));
    }
}

} // namespace tiktora
