// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/qt_regional_text.h"

#include <QTime>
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
        // A quote toggles quoting and is itself kept, so a quoted t stays as literal text: in "h
        // 'at' t" only the last t goes.
        if (character == Quote) {
            quoted = !quoted;
        }
        if (quoted || character != ZoneToken) {
            result += character;
        }
    }
    // simplified() trims the ends and collapses runs of spaces, so "HH:mm:ss t", left as "HH:mm:ss
    // ", becomes "HH:mm:ss".
    return result.simplified();
}

QtRegionalText::QtRegionalText(const QLocale& userLocale)
    : locale(userLocale),
      longTimeFormat(timeFormatWithoutZone(userLocale.timeFormat(QLocale::LongFormat)))
{
    // Numbers are written as plain digits, the way the window's stores expect them.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

std::string QtRegionalText::integerText(std::int16_t value)
{
    // try_emplace adds an empty entry the first time a value is seen, and only then is QLocale
    // asked for its text.
    auto [entry, isNew] = integerTexts.try_emplace(value);
    if (isNew) {
        entry->second = locale.toString(value).toStdString();
    }
    return entry->second;
}

std::string QtRegionalText::doubleText(double value)
{
    // Only the last double is kept: a repeat of it returns the kept text, and any other value
    // replaces it.
    if (!lastDoubleText || lastDoubleText->value != value) {
        lastDoubleText = DoubleText{value, locale.toString(value, 'g', DoubleDigits).toStdString()};
    }
    return lastDoubleText->text;
}

std::string QtRegionalText::singleText(float value)
{
    // Floats are not kept; each call writes the text afresh.
    return locale.toString(value, 'g', SingleDigits).toStdString();
}

std::string QtRegionalText::longTimeText(const LocalTime& time)
{
    return locale.toString(QTime(time.hour, time.minute, time.second), longTimeFormat).toStdString();
}

double QtRegionalText::textNumber(const std::string& text)
{
    bool ok = false;
    // The text is parsed by the locale's formats; any failure, an empty text included, throws with
    // the text in the message.
    const double value = locale.toDouble(QString::fromStdString(text), &ok);
    if (!ok) {
        throw std::invalid_argument("not a number: \"" + text + "\"");
    }
    return value;
}

} // namespace tiktora
