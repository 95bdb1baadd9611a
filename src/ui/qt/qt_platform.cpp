// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_platform.h"

#include "ui/qt/twips.h"
#include "ui/qt/x11_requests.h"

#include <QTime>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

namespace tiktora {

namespace {
constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;
constexpr QChar Quote = u'\'';
constexpr QChar ZoneToken = u't';
} // namespace

QString timeFormatWithoutZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar character : format) {
        if (character == Quote) {
            quoted = !quoted;
        }
        if (quoted || character != ZoneToken) {
            result += character;
        }
    }
    return result.simplified();
}

QtPlatform::QtPlatform(QWidget& mainWindow, const QLocale& userLocale, WallClock clock)
    : window(mainWindow),
      wallClock(std::move(clock)),
      locale(userLocale),
      longTimeFormat(timeFormatWithoutZone(userLocale.timeFormat(QLocale::LongFormat))),
      placement(mainWindow),
      restorer(mainWindow),
      minimisable(mainWindow)
{
    // Numbers are written as plain digits, the way the window's stores expect them.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

LocalTime QtPlatform::localTime()
{
    const QTime now = wallClock();
    return {now.hour(), now.minute(), now.second()};
}

std::string QtPlatform::integerText(std::int16_t value)
{
    return locale.toString(value).toStdString();
}

std::string QtPlatform::doubleText(double value)
{
    return locale.toString(value, 'g', DoubleDigits).toStdString();
}

std::string QtPlatform::singleText(float value)
{
    return locale.toString(value, 'g', SingleDigits).toStdString();
}

std::string QtPlatform::longTimeText(const LocalTime& time)
{
    return locale.toString(QTime(time.hour, time.minute, time.second), longTimeFormat).toStdString();
}

double QtPlatform::textNumber(const std::string& text)
{
    bool ok = false;
    const double value = locale.toDouble(QString::fromStdString(text), &ok);
    if (!ok) {
        throw std::invalid_argument("not a number: \"" + text + "\"");
    }
    return value;
}

void QtPlatform::setKeepAbove(bool above)
{
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        // Before the native window exists, the hint goes into the flags it is created with. Set on a
        // native window that is not shown yet, it would make Qt create that window anew when it is
        // first shown.
        window.setWindowFlag(Qt::WindowStaysOnTopHint, above);
        return;
    }
    // Changing the hint on the QWindow keeps the window mapped where it is; QWidget::setWindowFlags
    // would hide it and re-create it.
    QWindow* native = window.windowHandle();
    Qt::WindowFlags flags = native->flags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    native->setFlags(flags);
    window.overrideWindowFlags(flags);
    minimisable.allowMinimising(); // setting the flags wrote the window's Motif hints again
}

void QtPlatform::setWindowState(WindowState state)
{
    if (state == WindowState::Minimised) {
        restorer.minimise();
    } else {
        restorer.restore();
    }
}

void QtPlatform::bringToFront()
{
    // Restacking only: the keyboard focus stays where the user put it. Window managers refuse an
    // application's plain raise over another program's active window (mutter, KWin), or activate
    // the window with it (icewm, xfwm4); a restack request made for the user they carry out.
    const auto native = X11Window::of(window);
    if (!native || !native->windowManagerRuns()) {
        window.raise(); // nothing stands between the window and the stacking order
    } else if (native->windowManagerSupports("_NET_RESTACK_WINDOW")) {
        native->sendToWindowManager("_NET_RESTACK_WINDOW", {X11Window::OnUsersBehalf, 0, XCB_STACK_MODE_ABOVE, 0, 0});
    }
    // xfwm4 takes no restack request and gives the window the focus with any other raise: the
    // window stays where the always-on-top band keeps it.
}

float QtPlatform::windowLeft()
{
    return placement.position().left;
}

float QtPlatform::windowTop()
{
    return placement.position().top;
}

void QtPlatform::setWindowLeft(float twips)
{
    placement.moveTo({twips, placement.position().top});
}

void QtPlatform::setWindowTop(float twips)
{
    placement.moveTo({placement.position().left, twips});
}

void QtPlatform::beep()
{
    beeper.beep();
}

} // namespace tiktora
