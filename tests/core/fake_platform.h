// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/platform.h"

#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace tiktora::testing {

// Settings read by the formatting methods: decimalSeparator replaces '.' in printed numbers and is
// turned back into '.' before parsing, and twelveHour switches longTimeText to an H:MM:SS AM/PM
// form.
struct RegionalSettings {
    char decimalSeparator = '.';
    bool twelveHour = false;
};

// A platform with a fake clock and simple regional settings. Each reading of the clock takes the
// next of the queued times, and keeps the last one when the queue runs out; every call that reaches
// the window is recorded in order.
class FakePlatform final : public Platform {
public:
    // The queue starts with just the given time, so a clock that is never queued reads that one
    // time forever, and the reading count starts at zero.
    explicit FakePlatform(LocalTime time = {0, 0, 0}, RegionalSettings regional = RegionalSettings{})
        : times{time},
          settings(regional)
    {
    }

    // The clock moves on by one queued reading each time it is read.
    void queueReadings(std::initializer_list<LocalTime> readings) { times.assign(readings); }
    // Drops any readings still queued, so every later read returns this time until the queue is
    // set again.
    void setTime(LocalTime time) { times.assign({time}); }
    [[nodiscard]] int readings() const { return readingCount; }

    LocalTime localTime() override
    {
        ++readingCount;
        const LocalTime time = times.front();
        // The last queued time is never popped, so once the queue is down to one entry every later
        // read repeats it.
        if (times.size() > 1) {
            times.pop_front();
        }
        return time;
    }

    std::string integerText(std::int16_t value) override { return std::to_string(value); }
    std::string doubleText(double value) override { return numberText("%.15g", value); }
    std::string singleText(float value) override { return numberText("%.7g", value); }

    std::string longTimeText(const LocalTime& time) override
    {
        char text[32];
        if (settings.twelveHour) {
            // Hours 0 and 12 both show as 12: for example, hour 15 gives 3 PM and hour 0 gives 12
            // AM.
            const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
            std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour, time.minute, time.second,
                          time.hour < 12 ? "AM" : "PM");
        } else {
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
        }
        return text;
    }

    double textNumber(const std::string& text) override
    {
        // Puts the regional separator back to '.' for std::stod; with ',' as separator, "93,5"
        // parses as 93.5.
        std::string plain = text;
        for (char& character : plain) {
            if (character == settings.decimalSeparator) {
                character = '.';
            }
        }
        std::size_t used = 0;
        const double value = std::stod(plain, &used);
        // std::stod reads a leading number and stops, so comparing the characters it used with the
        // length rejects trailing text such as "12abc".
        if (used != plain.size()) {
            throw std::invalid_argument("not a number: " + text);
        }
        return value;
    }

    // Each window call appends a readable name, and tests compare the whole list in order; the
    // position setters only store values.
    void setKeepAbove(bool above) override { windowCalls.push_back(above ? "keep above" : "stop keeping above"); }
    void setWindowState(WindowState state) override
    {
        windowCalls.push_back(state == WindowState::Minimised ? "minimise" : "restore");
    }
    void bringToFront() override { windowCalls.push_back("bring to front"); }
    float windowLeft() override { return left; }
    float windowTop() override { return top; }
    void setWindowLeft(float twips) override { left = twips; }
    void setWindowTop(float twips) override { top = twips; }
    void beep() override { ++beeps; }

    float left = 0;
    float top = 0;
    int beeps = 0;

    std::vector<std::string> windowCalls;

private:
    // Prints with the given printf format and then swaps '.' for the regional separator. Because
    // %g drops trailing zeros, 93.5 prints as "93.5".
    std::string numberText(const char* format, double value) const
    {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        std::string result = text;
        for (char& character : result) {
            if (character == '.') {
                character = settings.decimalSeparator;
            }
        }
        return result;
    }

    std::deque<LocalTime> times;
    RegionalSettings settings;
    int readingCount = 0;
};

} // namespace tiktora::testing
