// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/host.h"
#include "ui/qt/fonts.h"

#include <QAbstractButton>
#include <QtTest>

namespace tiktora {

// The alarm on the offscreen main window: real clicks on the real buttons, and the ringing seen in
// the window's place and in the rendered pixels of the alarm labels.
class AlarmWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clicksArmStepAndDisarm();
    void ringingShakesTheWindowAndFlashesTheLabels();
    void stopEndsTheRingingWithTheWindowInPlace();

private:
    void click(QPoint point);
    [[nodiscard]] QColor hourLabelPixel() const;
    void armForHalfPastSeven();

    QTime now;
    std::unique_ptr<Form1Host> host;
};

namespace {

const QColor Orange(255, 128, 0);
// A point in Text5's rectangle left of its digit: frame (56, 304) + label (86, 8) + (1, 6).
const QPoint InsideHourLabel(143, 318);
// The visible part of each alarm button, in the client area.
const QPoint OnCommand3(232, 316);
const QPoint OnCommand2(88, 316);
const QPoint OnCommand1(376, 316);

} // namespace

void AlarmWindowTest::initTestCase()
{
    substituteFontFamilies();
}

void AlarmWindowTest::init()
{
    now = QTime(7, 29, 50);
    host = std::make_unique<Form1Host>([this] { return now; }, QLocale::c());
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
}

void AlarmWindowTest::cleanup()
{
    host.reset();
}

// Clicks through the window, so the click reaches whatever widget lies at the point.
void AlarmWindowTest::click(QPoint point)
{
    QTest::mouseClick(host->window().windowHandle(), Qt::LeftButton, {}, point);
}

QColor AlarmWindowTest::hourLabelPixel() const
{
    return host->window().grab().toImage().pixelColor(InsideHourLabel);
}

void AlarmWindowTest::armForHalfPastSeven()
{
    click(OnCommand3);
    for (int hour = 0; hour < 7; ++hour) {
        click(OnCommand2);
    }
    for (int minute = 0; minute < 30; ++minute) {
        click(OnCommand1);
    }
}

void AlarmWindowTest::clicksArmStepAndDisarm()
{
    const Form1& form = host->model();
    auto* command3 = static_cast<QAbstractButton*>(host->window().widgetFor(form.Command3));
    armForHalfPastSeven();
    QCOMPARE(command3->text(), QStringLiteral("Stop"));
    QVERIFY(host->window().widgetFor(form.Frame1)->isVisible());
    QCOMPARE(form.Text5.caption, "7");
    QCOMPARE(form.Text6.caption, "30");
    QCOMPARE(form.AlarmAngle, 225.0F);

    click(OnCommand3);
    QCOMPARE(command3->text(), QStringLiteral("Alarm"));
    QVERIFY(!host->window().widgetFor(form.Frame1)->isVisible());
}

void AlarmWindowTest::ringingShakesTheWindowAndFlashesTheLabels()
{
    armForHalfPastSeven();
    QVERIFY(hourLabelPixel() != Orange);
    now = QTime(7, 30, 0);
    QTRY_COMPARE(host->window().pos(), QPoint(1, 1));
    QCOMPARE(hourLabelPixel(), Orange);
    QTRY_COMPARE(host->window().pos(), QPoint(0, 0));
    QVERIFY(hourLabelPixel() != Orange);
}

void AlarmWindowTest::stopEndsTheRingingWithTheWindowInPlace()
{
    armForHalfPastSeven();
    now = QTime(7, 30, 0);
    QTRY_COMPARE(host->window().pos(), QPoint(1, 1));
    click(OnCommand3);
    QCOMPARE(host->window().pos(), QPoint(0, 0));
    QVERIFY(hourLabelPixel() != Orange);
    QTest::qWait(500); // two ring steps' time: none comes
    QCOMPARE(host->window().pos(), QPoint(0, 0));
    QVERIFY(!host->model().Timer1.enabled);
}

} // namespace tiktora

QTEST_MAIN(tiktora::AlarmWindowTest)
#include "alarm_window_test.moc"
