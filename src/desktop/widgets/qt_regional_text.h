// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/regional_text.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace tiktora {

// Numbers and times by the user's regional formats (QLocale). The tick writes the same few numbers
// over and over (sixty angles of the second and minute hands, an hour angle that changes once a
// minute), and QLocale, with its tables out of the cache once a second, takes longer to write one
// than the rest of the tick's rules together; so each text is written once and kept.
class QtRegionalText final : public RegionalText {
public:
    explicit QtRegionalText(const QLocale& locale = QLocale());

    [[nodiscard]] std::string integerText(std::int16_t value) override;
    [[nodiscard]] std::string doubleText(double value) override;
    [[nodiscard]] std::string singleText(float value) override;
    [[nodiscard]] std::string longTimeText(const LocalTime& time) override;
    [[nodiscard]] double textNumber(const std::string& text) override;

private:
    struct DoubleText {
        double value;
        std::string text;
    };

    QLocale locale;
    QString longTimeFormat;
    std::unordered_map<std::int16_t, std::string> integerTexts;
    std::optional<DoubleText> lastDoubleText;
};

// The locale's long time format without its time-zone token, and without the spaces that stood
// around it: "HH:mm:ss t" becomes "HH:mm:ss".
[[nodiscard]] QString timeFormatWithoutZone(const QString& format);

} // namespace tiktora
