// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/platform.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tiktora::bench {

// A platform whose clock starts at a given time and moves on one second at each reading, so that
// every tick moves the second hand as it does on the desktop. Numbers become text with snprintf and
// back with strtod; the window is only a remembered position, and the beep is silent.
class SteppingClockPlatform final : public Platform {
public:
    explicit SteppingClockPlatform(LocalTime start) : now(start) {}

    LocalTime localTime() override
    {
        const LocalTime reading = now;
        advanceOneSecond();
        return reading;
    }

    std::string integerText(std::int16_t value) override { return formatted("%d", value); }
    std::string doubleText(double value) override { return formatted("%.15g", value); }
    std::string singleText(float value) override { return formatted("%.7g", static_cast<double>(value)); }

    std::string longTimeText(const LocalTime& time) override
    {
        return formatted("%02d:%02d:%02d", time.hour, time.minute, time.second);
    }

    double textNumber(const std::string& text) override { return std::strtod(text.c_str(), nullptr); }

    void setKeepAbove(bool /*above*/) override {}
    void setWindowState(WindowState /*state*/) override {}
    void bringToFront() override {}
    float windowLeft() override { return left; }
    float windowTop() override { return top; }
    void setWindowLeft(float twips) override { left = twips; }
    void setWindowTop(float twips) override { top = twips; }
    void beep() override {}

private:
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MinutesPerHour = 60;
    static constexpr int HoursPerDay = 24;
    static constexpr std::size_t LongestText = 32; // characters, with the terminating zero

    template <typename... Values> static std::string formatted(const char* format, Values... values)
    {
        char text[LongestText];
        std::snprintf(text, sizeof text, format, values...);
        return text;
    }

    void advanceOneSecond()
    {
        if (++now.second < SecondsPerMinute) {
            return;
        }
        now.second = 0;
        if (++now.minute < MinutesPerHour) {
            return;
        }
        now.minute = 0;
        now.hour = (now.hour + 1) % HoursPerDay;
    }

    LocalTime now;
    float left = 0;
    float top = 0;
};

} // namespace tiktora::bench
