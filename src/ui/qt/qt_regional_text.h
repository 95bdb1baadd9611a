// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/regional_text.h"

#include <QLocale>
#include <QString>

namespace tiktora {

// Numbers and times by the user's regional formats (QLocale).
class QtRegionalText final : public RegionalText {
public:
    explicit QtRegionalText(const QLocale& locale = QLocale());

    [[nodiscard]] std::string integerText(std::int16_t value) override;
    [[nodiscard]] std::string doubleText(double value) override;
    [[nodiscard]] std::string singleText(float value) override;
    [[nodiscard]] std::string longTimeText(const LocalTime& time) override;
    [[nodiscard]] double textNumber(const std::string& text) override;

private:
    QLocale locale;
    QString longTimeFormat;
};

// The locale's long time format without its time-zone token, and without the spaces that stood
// around it: "HH:mm:ss t" becomes "HH:mm:ss".
[[nodiscard]] QString timeFormatWithoutZone(const QString& format);

} // namespace tiktora
