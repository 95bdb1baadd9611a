// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/qt_regional_text.h"
#include "desktop/x11/qt_window_frame.h"

#include <QWidget>
#include <QtTest>
#include <array>
#include <chrono>
#include <cstdint>

namespace tiktora {

// The desktop's seams on Qt: numbers and times written by the user's regional settings, as the
// window's stores and title show them; the main window's frame kept above and placed in twips.
class QtSeamsTest final : public QObject {
    Q_OBJECT

private slots:
    void writesNumbersAndTimesByTheLocale_data();
    void writesNumbersAndTimesByTheLocale();
    void writesEveryNumberAskedAgainAsBefore();
    void dropsOnlyTheTimeZoneFromTheFormat_data();
    void dropsOnlyTheTimeZoneFromTheFormat();
    void readsBackTheNumbersItWrites_data();
    void readsBackTheNumbersItWrites();
    void keepsAboveWithoutHidingOrRecreatingTheWindow();
    void keepsTheWindowPositionInTwips();
    void movesAShownWindowOnceTheEventIsHandled();
};

void QtSeamsTest::writesNumbersAndTimesByTheLocale_data()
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
    QTest::newRow("ar_EG") << "ar_EG" << "١٥٫٥" << "٣٥٩٫٥" << "٣٥٤" << "٢:٠٥:٠٩ م" << "٧:٣٠:٠٠ ص";
    // clang-format on
}

void QtSeamsTest::writesNumbersAndTimesByTheLocale()
{
    QFETCH(QString, locale);
    QtRegionalText text{QLocale(locale)};

    QTEST(QString::fromStdString(text.doubleText(31.0 / 60.0 * 30.0)), "hourAngle");
    QTEST(QString::fromStdString(text.singleText(359.5F)), "alarmAngle");
    QTEST(QString::fromStdString(text.integerText(354)), "secondAngle");
    QTEST(QString::fromStdString(text.longTimeText({14, 5, 9})), "afternoon");
    QTEST(QString::fromStdString(text.longTimeText({7, 30, 0})), "morning");
}

void QtSeamsTest::writesEveryNumberAskedAgainAsBefore()
{
    const QLocale locale("ar_EG");
    QtRegionalText text{locale};
    // As the ticks ask for them: the second and minute hands' angles in turn, the same ones again a
    // minute later, and an hour angle that stays, changes and comes back.
    const std::array<std::int16_t, 8> angles{0, 6, 354, 6, 0, 354, 12, 0};
    for (const std::int16_t angle : angles) {
        QCOMPARE(text.integerText(angle), QtRegionalText{locale}.integerText(angle));
    }
    for (const double angle : {15.5, 15.5, 16.0, 15.5, 0.0, 359.5}) {
        QCOMPARE(text.doubleText(angle), QtRegionalText{locale}.doubleText(angle));
    }
}

void QtSeamsTest::dropsOnlyTheTimeZoneFromTheFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("withoutZone");
    // clang-format off
    QTest::newRow("zone last") << "HH:mm:ss t" << "HH:mm:ss";
    QTest::newRow("twelve-hour") << "h:mm:ss AP t" << "h:mm:ss AP";
    QTest::newRow("quoted letter t kept") << "H:mm:ss 'at' t" << "H:mm:ss 'at'";
    QTest::newRow("zone first") << "t HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("no zone") << "HH:mm:ss" << "HH:mm:ss";
    // clang-format on
}

void QtSeamsTest::dropsOnlyTheTimeZoneFromTheFormat()
{
    QFETCH(QString, format);
    QTEST(timeFormatWithoutZone(format), "withoutZone");
}

void QtSeamsTest::readsBackTheNumbersItWrites_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "en_US", "de_DE", "bg_BG", "ar_EG", "xx_unknown"}) {
        QTest::newRow(name) << name;
    }
}

void QtSeamsTest::readsBackTheNumbersItWrites()
{
    QFETCH(QString, locale);
    QtRegionalText text{QLocale(locale)};
    for (int value = 0; value <= 60; ++value) {
        QCOMPARE(text.textNumber(text.doubleText(value)), static_cast<double>(value));
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)text.textNumber("twelve"));
}

void QtSeamsTest::keepsTheWindowPositionInTwips()
{
    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point now{};
    QWidget window;
    QtWindowFrame frame(window, [&now] { return now; });
    window.move(0, 0);
    // Twenty twips is a pixel and a third: out and back lands exactly where the window was.
    frame.moveWindow({20, 20});
    QCOMPARE(window.pos(), QPoint(1, 1));
    QCOMPARE(frame.windowPosition(), (TwipsPoint{20, 20}));
    frame.moveWindow({0, 0});
    QCOMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(frame.windowPosition(), (TwipsPoint{0, 0}));

    // Within a second of the program's last move, the window stands where that move put it, whatever
    // the window system last said: the window manager carries a move out a little later.
    window.move(100, 50);
    now += 999ms;
    QCOMPARE(frame.windowPosition(), (TwipsPoint{0, 0}));
    // Once the program's own moves are over, the window is where it now is: moved by the user.
    now += 1ms;
    QCOMPARE(frame.windowPosition(), (TwipsPoint{1500, 750}));
}

void QtSeamsTest::movesAShownWindowOnceTheEventIsHandled()
{
    QWidget window;
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtWindowFrame frame(window);

    frame.moveWindow({300, 300});
    QCOMPARE(frame.windowPosition(), (TwipsPoint{300, 300})); // where it is going, at once
    QCOMPARE(window.pos(), QPoint(0, 0));
    QTRY_COMPARE(window.pos(), QPoint(20, 20));
}

void QtSeamsTest::keepsAboveWithoutHidingOrRecreatingTheWindow()
{
    QWidget window;
    QtWindowFrame frame(window);
    frame.setKeepAbove(true); // before the window is first shown, as at load
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWindow* native = window.windowHandle();
    const WId id = native->winId();
    QVERIFY(native->flags().testFlag(Qt::WindowStaysOnTopHint));

    frame.setKeepAbove(false);
    QVERIFY(!native->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    frame.setKeepAbove(true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowHandle(), native);
    QCOMPARE(window.windowHandle()->winId(), id);
}

} // namespace tiktora

QTEST_MAIN(tiktora::QtSeamsTest)
#include "qt_seams_test.moc"
