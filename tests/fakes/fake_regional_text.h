// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/regional_text.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tiktora::testing {

// The defaults, '.' and a 24-hour clock, match the C formatting that the fake builds on.
struct RegionalSettings {
    char decimalSeparator = '.';
    bool twelveHour = false;
};

// Regional text with the two settings that the rules must survive: the decimal separator and the
// 12-hour clock.
class FakeRegionalText final : public RegionalText {
public:
    explicit FakeRegionalText(RegionalSettings regional = RegionalSettings{}) : settings(regional) {}

    std::string integerText(std::int16_t value) override { return std::to_string(value); }
    // "%.15g" and "%.7g" keep up to 15 or 7 significant digits and drop trailing zeros, e.g. 105.0
    // gives "105" and 93.5 gives "93.5".
    std::string doubleText(double value) override { return numberText("%.15g", value); }
    std::string singleText(float value) override { return numberText("%.7g", value); }

    std::string longTimeText(const LocalTime& time) override
    {
        char text[32];
        if (settings.twelveHour) {
            // Hours 0 and 12 both show as 12, e.g. 0:05:00 gives "12:05:00 AM" and 13:00:00 gives
            // "1:00:00 PM".
            const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
            std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour, time.minute, time.second,
                          time.hour < 12 ? "AM" : "PM");
        } else {
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
        }
        return text;
    }

    // The separator is mapped back to '.' before parsing. Any characters std::stod leaves unread
    // raise invalid_argument, e.g. "1,5" with a '.' separator parses only "1" and throws.
    double textNumber(const std::string& text) override
    {
        std::string plain = text;
        for (char& character : plain) {
            if (character == settings.decimalSeparator) {
                character = '.';
            }
        }
        std::size_t used = 0;
        const double value = std::stod(plain, &used);
        if (used != plain.size()) {
            throw std::invalid_argument("not a number: " + text);
        }
        return value;
    }

private:
    // The number is formatted with '.' and each '.' is then swapped for the separator, so with ','
    // the value 93.5 becomes "93,5".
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

    RegionalSettings settings;
};

} // namespace tiktora::testing
