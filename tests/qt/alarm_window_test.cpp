// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"
#include "desktop/widgets/fonts.h"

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
    void eachRingStepRaisesTheWindow();
    void stopEndsTheRingingWithTheWindowInPlace();

private:
    void click(QPoint point);
    [[nodiscard]] QColor hourLabelPixel() const;
    [[nodiscard]] QColor minutesLabelPixel() const;
    [[nodiscard]] QString outOfPlaceOrFlashing() const;
    void armForHalfPastSeven();

    QTime now;
    std::unique_ptr<Form1Host> host;
};

namespace {

const QColor Orange(255, 128, 0);
// Points in Text5's and Text6's rectangles one pixel in from their corners, above the digits
// whatever they read: frame (56, 304) + label + (1, 1).
const QPoint InsideHourLabel(143, 313);    // Text5 at (86, 8) in the frame
const QPoint InsideMinutesLabel(271, 313); // Text6 at (214, 8)
// The visible part of each alarm button, in the client area.
const QPoint OnCommand3(232, 316);
const QPoint OnCommand2(88, 316);
const QPoint OnCommand1(376, 316);

// Counts the restackings of a window: QWidget::raise() sends it a ZOrderChange event.
class Restackings final : public QObject {
public:
    explicit Restackings(QWidget* window) { window->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange) {
            ++count;
        }
        return false;
    }
};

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

QColor AlarmWindowTest::minutesLabelPixel() const
{
    return host->window().grab().toImage().pixelColor(InsideMinutesLabel);
}

// What keeps the window from being where it was shown with both alarm labels transparent, as it is
// whenever it does not ring; empty when it is so.
QString AlarmWindowTest::outOfPlaceOrFlashing() const
{
    QStringList wrong;
    if (const QPoint place = host->window().pos(); place != QPoint(0, 0)) {
        wrong << QStringLiteral("the window is at (%1, %2)").arg(place.x()).arg(place.y());
    }
    if (hourLabelPixel() == Orange) {
        wrong << QStringLiteral("Text5 is opaque");
    }
    if (minutesLabelPixel() == Orange) {
        wrong << QStringLiteral("Text6 is opaque");
    }
    return wrong.join(QStringLiteral(", "));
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
    QAbstractButton* command3 = &host->window().buttonFor(form.Command3);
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
    QVERIFY2(outOfPlaceOrFlashing().isEmpty(), qPrintable(outOfPlaceOrFlashing()));
    now = QTime(7, 30, 0);
    QTRY_COMPARE(host->window().pos(), QPoint(1, 1));
    QCOMPARE(hourLabelPixel(), Orange);
    QCOMPARE(minutesLabelPixel(), Orange);
    QTRY_VERIFY2(outOfPlaceOrFlashing().isEmpty(), qPrintable(outOfPlaceOrFlashing()));
}

void AlarmWindowTest::eachRingStepRaisesTheWindow()
{
    const Restackings restackings(&host->window());
    armForHalfPastSeven();
    QCOMPARE(restackings.count, 0);
    now = QTime(7, 30, 0);
    QTRY_COMPARE(host->window().pos(), QPoint(1, 1)); // a step out
    const int afterStepOut = restackings.count;
    QVERIFY2(afterStepOut > 0, "the step out did not raise the window");
    QTRY_COMPARE(host->window().pos(), QPoint(0, 0)); // a step back
    QVERIFY2(restackings.count > afterStepOut, "the step back did not raise the window");
}

void AlarmWindowTest::stopEndsTheRingingWithTheWindowInPlace()
{
    armForHalfPastSeven();
    now = QTime(7, 30, 0);
    QTRY_COMPARE(host->window().pos(), QPoint(1, 1));
    click(OnCommand3);
    QVERIFY2(outOfPlaceOrFlashing().isEmpty(), qPrintable(outOfPlaceOrFlashing()));
    QTest::qWait(500); // two ring steps' time: none comes
    QVERIFY2(outOfPlaceOrFlashing().isEmpty(), qPrintable(outOfPlaceOrFlashing()));
    QVERIFY(!host->model().Timer1.enabled);
}

} // namespace tiktora

QTEST_MAIN(tiktora::AlarmWindowTest)
#include "alarm_window_test.moc"
