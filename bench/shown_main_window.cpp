// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_main_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <stdexcept>

namespace tiktora::bench {

namespace {

// Late enough in the day that the hour hand's angle has digits after the point.
const QTime MorningStart(10, 31, 0);
constexpr int ExposeTimeoutMilliseconds = 5000;

void waitUntilExposed(QWidget& window)
{
    const QDeadlineTimer deadline(ExposeTimeoutMilliseconds);
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (deadline.hasExpired()) {
            throw std::runtime_error("the main window was never exposed");
        }
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents(); // the first full paint
}

} // namespace

ShownMainWindow::ShownMainWindow() : now(MorningStart), desktop([this] { return readClock(); }, QLocale::c())
{
    desktop.session.load();
    desktop.window.sync();
    desktop.window.show();
    waitUntilExposed(desktop.window);
}

void ShownMainWindow::tick()
{
    desktop.session.tick();
    desktop.window.sync();
}

QTime ShownMainWindow::readClock()
{
    const QTime reading = now;
    now = now.addSecs(1);
    return reading;
}

} // namespace tiktora::bench
