// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace tiktora {

// A local time of day as the system clock gives it.
struct LocalTime {
    int hour;   // 0 to 23
    int minute; // 0 to 59
    int second; // 0 to 59
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

enum class WindowState { Normal, Minimised };

// What the handlers need from outside the window's controls. The Qt layer implements it for the
// desktop; the tests implement it with a fake clock.
class Platform {
public:
    virtual ~Platform() = default;

    [[nodiscard]] virtual LocalTime localTime() = 0;

    // Number and time to text, by the user's regional settings.
    [[nodiscard]] virtual std::string integerText(std::int16_t value) = 0;
    // Shortest text with at most 15 significant digits.
    [[nodiscard]] virtual std::string doubleText(double value) = 0;
    // Shortest text with at most 7 significant digits.
    [[nodiscard]] virtual std::string singleText(float value) = 0;
    // The regional long time format, without a time zone.
    [[nodiscard]] virtual std::string longTimeText(const LocalTime& time) = 0;
    // A number read back from text that doubleText wrote.
    [[nodiscard]] virtual double textNumber(const std::string& text) = 0;

    // Puts the main window into the always-on-top band, or takes it out, without moving it.
    virtual void setKeepAbove(bool above) = 0;
    virtual void setWindowState(WindowState state) = 0;
    // Brings the main window to the front; its always-on-top setting stays as it is.
    virtual void bringToFront() = 0;
    // The main window's outer frame position in twips, as last written unless the window was moved
    // since, so that a move of 20 twips (1.33 pixels) and back returns exactly.
    [[nodiscard]] virtual float windowLeft() = 0;
    [[nodiscard]] virtual float windowTop() = 0;
    virtual void setWindowLeft(float twips) = 0;
    virtual void setWindowTop(float twips) = 0;

    // A short tone; never fails and never waits.
    virtual void beep() = 0;
};

} // namespace tiktora
