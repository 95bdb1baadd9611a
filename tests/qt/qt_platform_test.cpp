// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_platform.h"

#include <QWidget>
#include <QtTest>

namespace tiktora {

// Numbers and times written by the user's regional settings, as the window's stores and title show them.
class QtPlatformTest final : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot builds a table, and QtTest runs the slot of the same name once per row,
    // fetching the columns by name.
    void writesNumbersAndTimesByTheLocale_data();
    void writesNumbersAndTimesByTheLocale();
    void dropsOnlyTheTimeZoneFromTheFormat_data();
    void dropsOnlyTheTimeZoneFromTheFormat();
    void readsBackTheNumbersItWrites_data();
    void readsBackTheNumbersItWrites();
    void keepsAboveWithoutHidingOrRecreatingTheWindow();
    void keepsTheWindowPositionInTwips();
};

void QtPlatformTest::writesNumbersAndTimesByTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("hourAngle");   // 15.500000000000002, the hour angle at 00:31
    QTest::addColumn<QString>("alarmAngle");  // 359.5 in single precision
    QTest::addColumn<QString>("secondAngle"); // 354
    QTest::addColumn<QString>("afternoon");   // 14:05:09
    QTest::addColumn<QString>("morning");     // 07:30:00

    // clang-format off
    QTest::newRow("C") << "C" << "15.5" << "359.5" << "354" << "14:05:09" << "07:30:00";
    QTest::newRow("en_US") << "en_US" << "15.5" << "359.5" << "354" << "2:05:09 PM" << "7:30:00 AM";
    QTest::newRow("de_DE") << "de_DE" << "15,5" << "359,5" << "354" << "14:05:09" << "07:30:00";
    QTest::newRow("bg_BG") << "bg_BG" << "15,5" << "359,5" << "354" << "14:05:09 ч." << "7:30:00 ч.";
    // The Arabic row expects the locale's own digits and separators, so a writer that falls back
    // to ASCII digits or a dot fails here.
    QTest::newRow("ar_EG") << "ar_EG" << "١٥٫٥" << "٣٥٩٫٥" << "٣٥٤" << "٢:٠٥:٠٩ م" << "٧:٣٠:٠٠ ص";
    // clang-format on
}

void QtPlatformTest::writesNumbersAndTimesByTheLocale()
{
    QFETCH(QString, locale);
    QWidget window;
    // The third argument is a clock fixed at midnight, so nothing written depends on when the test
    // runs.
    QtPlatform platform(window, QLocale(locale), [] { return QTime(0, 0); });

    // 31.0 / 60.0 * 30.0 is 15.500000000000002 in double, yet "15.5" is expected: doubleText must
    // not print the full precision of the double.
    QTEST(QString::fromStdString(platform.doubleText(31.0 / 60.0 * 30.0)), "hourAngle");
    QTEST(QString::fromStdString(platform.singleText(359.5F)), "alarmAngle");
    QTEST(QString::fromStdString(platform.integerText(354)), "secondAngle");
    // The time goes in as hour, minute, second; for en_US, 14:05:09 becomes "2:05:09 PM".
    QTEST(QString::fromStdString(platform.longTimeText({14, 5, 9})), "afternoon");
    QTEST(QString::fromStdString(platform.longTimeText({7, 30, 0})), "morning");
}

void QtPlatformTest::dropsOnlyTheTimeZoneFromTheFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("withoutZone");
    // clang-format off
    QTest::newRow("zone last") << "HH:mm:ss t" << "HH:mm:ss";
    QTest::newRow("twelve-hour") << "h:mm:ss AP t" << "h:mm:ss AP";
    // The t inside the quoted 'at' is literal text and must stay; only the unquoted zone letter
    // and the space before it go.
    QTest::newRow("quoted letter t kept") << "H:mm:ss 'at' t" << "H:mm:ss 'at'";
    // A leading zone drops along with the space after it, so the result starts with the hours.
    QTest::newRow("zone first") << "t HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("no zone") << "HH:mm:ss" << "HH:mm:ss";
    // clang-format on
}

void QtPlatformTest::dropsOnlyTheTimeZoneFromTheFormat()
{
    QFETCH(QString, format);
    QTEST(timeFormatWithoutZone(format), "withoutZone");
}

void QtPlatformTest::readsBackTheNumbersItWrites_data()
{
    QTest::addColumn<QString>("locale");
    // xx_unknown is not a recognised locale name; the round trip must still hold for whatever
    // locale QLocale falls back to.
    for (const char* name : {"C", "en_US", "de_DE", "bg_BG", "ar_EG", "xx_unknown"}) {
        QTest::newRow(name) << name;
    }
}

void QtPlatformTest::readsBackTheNumbersItWrites()
{
    QFETCH(QString, locale);
    QWidget window;
    QtPlatform platform(window, QLocale(locale), [] { return QTime(0, 0); });
    // Every whole number from 0 to 60, written and then read back by the same platform, must come
    // back as exactly the same double.
    for (int value = 0; value <= 60; ++value) {
        QCOMPARE(platform.textNumber(platform.doubleText(value)), static_cast<double>(value));
    }
    // Text that is not a number throws std::invalid_argument rather than returning a value.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)platform.textNumber("twelve"));
}

void QtPlatformTest::keepsTheWindowPositionInTwips()
{
    QWidget window;
    QtPlatform platform(window, QLocale::c(), [] { return QTime(0, 0); });
    window.move(0, 0);
    // Twenty twips is a pixel and a third: out and back lands exactly where the window was.
    platform.setWindowTop(platform.windowTop() + 20);
    platform.setWindowLeft(platform.windowLeft() + 20);
    QCOMPARE(window.pos(), QPoint(1, 1));
    // One pixel reads back as 15 twips, but 20 is reported, so the platform keeps the twips it was
    // asked for rather than recomputing them from the pixel.
    QCOMPARE(platform.windowLeft(), 20.0F);
    platform.setWindowTop(platform.windowTop() - 20);
    platform.setWindowLeft(platform.windowLeft() - 20);
    QCOMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(platform.windowTop(), 0.0F);

    // Moved by the user since, once the program's own moves are over, the window reports where it
    // now is.
    QTest::qWait(1100);
    window.move(100, 50);
    // The user's move of 100 by 50 pixels reads as 1500 by 750 twips, 15 twips to the pixel.
    QCOMPARE(platform.windowLeft(), 1500.0F);
    QCOMPARE(platform.windowTop(), 750.0F);
}

void QtPlatformTest::keepsAboveWithoutHidingOrRecreatingTheWindow()
{
    QWidget window;
    QtPlatform platform(window, QLocale::c(), [] { return QTime(0, 0); });
    platform.setKeepAbove(true); // before the window is first shown, as at load
    window.show();
    // Waiting for exposure makes the native window exist, so its handle and id can be taken as the
    // baseline.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWindow* native = window.windowHandle();
    const WId id = native->winId();
    QVERIFY(native->flags().testFlag(Qt::WindowStaysOnTopHint));

    platform.setKeepAbove(false);
    // Clearing the flag must reach both the native window and the widget's own flags, which are
    // checked separately below.
    QVERIFY(!native->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    platform.setKeepAbove(true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    // The same QWindow and the same native id prove the window was neither recreated nor hidden
    // and shown again.
    QCOMPARE(window.windowHandle(), native);
    QCOMPARE(window.windowHandle()->winId(), id);
}

} // namespace tiktora

// QTEST_MAIN creates the application that QWidget requires, then runs each private slot in turn.
QTEST_MAIN(tiktora::QtPlatformTest)
#include "qt_platform_test.moc"
