// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/platform.h"
#include "ui/qt/beeper.h"
#include "ui/qt/minimisable_window.h"
#include "ui/qt/window_placement.h"
#include "ui/qt/window_restorer.h"

#include <QLocale>
#include <QString>
#include <QTime>
#include <functional>

class QWidget;

namespace tiktora {

// The desktop as the handlers see it: the system clock, the user's regional formats (QLocale) and
// the main window's state and stacking.
class QtPlatform final : public Platform {
public:
    using WallClock = std::function<QTime()>;

    // `wallClock` gives the local time of day; tests pass a fake one.
    QtPlatform(QWidget& mainWindow, const QLocale& locale, WallClock wallClock);

    [[nodiscard]] LocalTime localTime() override;
    [[nodiscard]] std::string integerText(std::int16_t value) override;
    [[nodiscard]] std::string doubleText(double value) override;
    [[nodiscard]] std::string singleText(float value) override;
    [[nodiscard]] std::string longTimeText(const LocalTime& time) override;
    [[nodiscard]] double textNumber(const std::string& text) override;

    void setKeepAbove(bool above) override;
    void setWindowState(WindowState state) override;
    void bringToFront() override;
    [[nodiscard]] float windowLeft() override;
    [[nodiscard]] float windowTop() override;
    void setWindowLeft(float twips) override;
    void setWindowTop(float twips) override;
    void beep() override;

private:
    QWidget& window;
    WallClock wallClock;
    QLocale locale;
    QString longTimeFormat;
    WindowPlacement placement;
    WindowRestorer restorer;
    MinimisableWindow minimisable;
    Beeper beeper;
};

// The locale's long time format without its time-zone token, and without the spaces that stood
// around it: "HH:mm:ss t" becomes "HH:mm:ss".
[[nodiscard]] QString timeFormatWithoutZone(const QString& format);

} // namespace tiktora
