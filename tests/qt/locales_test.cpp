// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"
#include "desktop/widgets/fonts.h"

#include <QtTest>

namespace tiktora {

// The main window under the user's regional settings: the title, the hidden number stores and the
// alarm labels written by each locale, and the labels read back as the alarm is stepped on.
class LocalesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesAndReadsBackUnderEachLocale_data();
    void writesAndReadsBackUnderEachLocale();
};

void LocalesTest::initTestCase()
{
    substituteFontFamilies();
}

void LocalesTest::writesAndReadsBackUnderEachLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("time");       // 00:31:05
    QTest::addColumn<QStringList>("stores"); // Text1 to Text4
    QTest::addColumn<QStringList>("labels"); // hour and minutes at 7:30, then at 8:00
    const QStringList latinStores{"30", "186", "15.5", "0"};
    const QStringList latinLabels{"7", "30", "8", "0"};
    // clang-format off
    QTest::newRow("C") << "C" << "00:31:05" << latinStores << latinLabels;
    QTest::newRow("en_US") << "en_US" << "12:31:05 AM" << latinStores << latinLabels;
    QTest::newRow("de_DE") << "de_DE" << "00:31:05" << QStringList{"30", "186", "15,5", "0"} << latinLabels;
    QTest::newRow("bg_BG") << "bg_BG" << "0:31:05 ч." << QStringList{"30", "186", "15,5", "0"} << latinLabels;
    QTest::newRow("ar_EG") << "ar_EG" << "١٢:٣١:٠٥ ص" << QStringList{"٣٠", "١٨٦", "١٥٫٥", "٠"}
                           << QStringList{"٧", "٣٠", "٨", "٠"};
    QTest::newRow("unknown") << "xx_XX" << "00:31:05" << latinStores << latinLabels;
    // clang-format on
}

void LocalesTest::writesAndReadsBackUnderEachLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, time);
    QFETCH(QStringList, stores);
    QFETCH(QStringList, labels);

    Form1Host host([] { return QTime(0, 31, 5); }, QLocale(locale));
    host.start();
    QTRY_COMPARE(host.window().windowTitle(), QString(50, u' ') + QStringLiteral("The time is   ") + time);
    const Form1& form = host.model();
    const auto text = [](const TextBox& box) { return QString::fromStdString(box.text); };
    QCOMPARE((QStringList{text(form.Text1), text(form.Text2), text(form.Text3), text(form.Text4)}), stores);

    const auto click = [&host](QPoint point) {
        QTest::mouseClick(host.window().windowHandle(), Qt::LeftButton, {}, point);
    };
    click(QPoint(232, 316)); // "Alarm"
    for (int hour = 0; hour < 7; ++hour) {
        click(QPoint(88, 316)); // "Alarm hour"
    }
    for (int minute = 0; minute < 30; ++minute) {
        click(QPoint(376, 316)); // "Alarm minutes"
    }
    QCOMPARE((QStringList{QString::fromStdString(form.Text5.caption), QString::fromStdString(form.Text6.caption)}),
             labels.mid(0, 2));
    for (int minute = 0; minute < 30; ++minute) {
        click(QPoint(376, 316));
    }
    QCOMPARE((QStringList{QString::fromStdString(form.Text5.caption), QString::fromStdString(form.Text6.caption)}),
             labels.mid(2, 2));
    QCOMPARE(form.AlarmAngle, 240.0F);
}

} // namespace tiktora

QTEST_MAIN(tiktora::LocalesTest)
#include "locales_test.moc"
