// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/wall_clock.h"

#include <cstdint>
#include <string>

namespace tiktora {

// Numbers and times as text, and numbers read back, by the user's regional settings.
class RegionalText {
public:
    virtual ~RegionalText() = default;

    [[nodiscard]] virtual std::string integerText(std::int16_t value) = 0;
    // Shortest text with at most 15 significant digits.
    [[nodiscard]] virtual std::string doubleText(double value) = 0;
    // Shortest text with at most 7 significant digits.
    [[nodiscard]] virtual std::string singleText(float value) = 0;
    // The regional long time format, without a time zone.
    [[nodiscard]] virtual std::string longTimeText(const LocalTime& time) = 0;
    // A number read back from text that doubleText wrote; throws std::invalid_argument on other text.
    [[nodiscard]] virtual double textNumber(const std::string& text) = 0;
};

} // namespace tiktora
