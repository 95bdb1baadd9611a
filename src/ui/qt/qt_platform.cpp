// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_platform.h"

#include "ui/qt/twips.h"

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
      longTimeFormat(timeFormatWithoutZone(userLocale.timeFormat(QLocale::LongFormat)))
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
    // Changing the hint on the QWindow keeps the window mapped where it is; QWidget::setWindowFlags
    // would hide it and re-create it.
    window.winId(); // the native window must exist for its flags to reach the window manager
    QWindow* native = window.windowHandle();
    Qt::WindowFlags flags = native->flags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    native->setFlags(flags);
    window.overrideWindowFlags(flags);
}

void QtPlatform::setWindowState(WindowState state)
{
    const Qt::WindowStates current = window.windowState();
    if (state == WindowState::Minimised && current.testFlag(Qt::WindowMinimized)) {
        // Minimised and brought back by the window manager before Qt has read the first change, the
        // window stays minimised in Qt's eyes (it reads the state as it is by then, normal, as no
        // change), and minimising it again would do nothing. "_" is clicked on a shown window, so
        // Qt is put right first.
        window.setWindowState(current & ~Qt::WindowMinimized);
    }
    window.setWindowState(state == WindowState::Minimised ? current | Qt::WindowMinimized
                                                          : current & ~Qt::WindowMinimized);
}

void QtPlatform::bringToFront()
{
    window.raise();
    window.activateWindow();
}

QtPlatform::TwipsPosition QtPlatform::windowPosition() const
{
    const QPoint pixels = window.pos();
    if (writtenPosition && toNearestPixel(writtenPosition->left, writtenPosition->top) == pixels) {
        return *writtenPosition;
    }
    return {static_cast<float>(pixels.x() * TwipsPerPixel), static_cast<float>(pixels.y() * TwipsPerPixel)};
}

void QtPlatform::moveWindow(TwipsPosition position)
{
    writtenPosition = position;
    window.move(toNearestPixel(position.left, position.top));
}

float QtPlatform::windowLeft()
{
    return windowPosition().left;
}

float QtPlatform::windowTop()
{
    return windowPosition().top;
}

void QtPlatform::setWindowLeft(float twips)
{
    moveWindow({twips, windowPosition().top});
}

void QtPlatform::setWindowTop(float twips)
{
    moveWindow({windowPosition().left, twips});
}

void QtPlatform::beep()
{
    beeper.beep();
}

} // namespace tiktora
