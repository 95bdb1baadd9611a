#include "app/qt/host.h"
#include "ui/qt/container_widget.h"
#include "ui/qt/control_painter.h"
#include "ui/qt/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QtTest>

namespace tiktora {

// The main window offscreen: real widgets, real clicks, pixels read from the rendered window.
class Form1WindowTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutMatchesTheTables_data();
    void layoutMatchesTheTables();
    void windowIsFixedWithACloseButtonOnly();
    void command3StaysAboveTheFrameAndTakesItsClicks();
    void frameClipsTheLeftOfCommand2();
    void hidingTheFrameHidesItsChildrenOnly();
    void tabOrderFollowsTheTabIndexAndSkipsHiddenControls();
    void firstTickWritesTheTitle();
    void handsAtAKnownTimeShowInThePixels();
    void hourHandIsDrawnOverTheMinuteHandAndUnderTheCentreDot();
    void aTickRepaintsOneBoxAroundTheHandThatMoved();
    void dialControlsLieOnTheFace();
    void labelsGrowToTheRightOfTheirLeftEdge();
    void familiesResolveToFontsWithCyrillic_data();
    void familiesResolveToFontsWithCyrillic();

private:
    [[nodiscard]] QWidget* widgetFor(const Control& control) const { return host->window().widgetFor(control); }
    [[nodiscard]] QImage rendered() const { return host->window().grab().toImage(); }
    void arm();

    QTime now;
    std::unique_ptr<Form1Host> host;
};

namespace {

// The dial's pivot, (3660, 2380) twips, in pixels.
constexpr double PivotX = 244;
constexpr double PivotY = 158.67;

const QColor HourBlue(0, 0, 255);
const QColor MinuteGreen(0, 192, 0);
const QColor SecondRed(255, 0, 0);

QPoint fromPivot(double right, double down)
{
    return QPointF(PivotX + right, PivotY + down).toPoint();
}

// Collects the regions that a widget is asked to paint.
class PaintedRegions final : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

} // namespace

void Form1WindowTest::initTestCase()
{
    substituteFontFamilies();
}

void Form1WindowTest::init()
{
    now = QTime(3, 0, 30);
    host = std::make_unique<Form1Host>([this] { return now; }, QLocale::c());
}

void Form1WindowTest::cleanup()
{
    host.reset();
}

void Form1WindowTest::arm()
{
    // Arming is the alarm button's business; here the model is armed by hand to see the frame.
    const_cast<Form1&>(host->model()).Frame1.visible = true;
    host->window().sync();
}

void Form1WindowTest::layoutMatchesTheTables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");

    // Twips from the layout divided by 15, each edge rounded to the nearest pixel.
    // clang-format off
    QTest::newRow("Command6") << "Command6" << QRect(504, 0, 17, 19) << true << "_";
    QTest::newRow("Command4") << "Command4" << QRect(504, 22, 17, 19) << true << "?";
    QTest::newRow("Command3") << "Command3" << QRect(200, 304, 65, 25) << true << "Alarm";
    QTest::newRow("Frame1") << "Frame1" << QRect(56, 304, 361, 25) << false << "";
    QTest::newRow("Command2") << "Command2" << QRect(-8, 0, 73, 25) << true << "Alarm hour";
    QTest::newRow("Command1") << "Command1" << QRect(280, 0, 81, 25) << true << "Alarm minutes";
    QTest::newRow("Text4") << "Text4" << QRect(16, 224, 41, 25) << false << "Text4";
    QTest::newRow("Picture1") << "Picture1" << QRect(16383, 104, 7, 7) << true << "";
    QTest::newRow("Text3") << "Text3" << QRect(16, 192, 41, 19) << false << "180";
    QTest::newRow("Text2") << "Text2" << QRect(16, 176, 41, 19) << false << "180";
    QTest::newRow("Text1") << "Text1" << QRect(16, 208, 41, 19) << false << "180";
    // Painted controls: a circle's rectangle is its diameter centred in its box.
    QTest::newRow("Shape13") << "Shape13" << QRect(171, 194, 9, 9) << true << "";
    QTest::newRow("Shape2") << "Shape2" << QRect(240, 75, 9, 9) << true << "";
    QTest::newRow("Shape14") << "Shape14" << QRect(240, 156, 9, 9) << true << "";
    QTest::newRow("Shape1") << "Shape1" << QRect(165, 79, 161, 161) << true << "";
    // Hands: start and end as the rectangle's corners, all straight up from the pivot, hidden. They
    // run through pixel centres, half a pixel right of and below the pixels' corners.
    QTest::newRow("s2") << "s2" << QRect(245, 159, 0, -47) << false << "";
    QTest::newRow("s1") << "s1" << QRect(245, 159, 0, -63) << false << "";
    QTest::newRow("s3") << "s3" << QRect(245, 159, 0, -71) << false << "";
    QTest::newRow("s") << "s" << QRect(245, 159, 0, -63) << false << "";
    // clang-format on
}

void Form1WindowTest::layoutMatchesTheTables()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(bool, visible);
    QFETCH(QString, text);

    const auto& controls = host->model().controls();
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&name](const Control* each) { return QString::fromUtf8(each->name) == name; });
    QVERIFY(found != controls.end());
    const Control& control = **found;

    if (QWidget* widget = widgetFor(control)) {
        QCOMPARE(widget->geometry(), pixels);
        QCOMPARE(!widget->isHidden(), visible);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), text);
        } else if (auto* textBox = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(textBox->text(), text);
        }
    } else {
        const Appearance appearance = ControlPainter(QPalette()).appearanceOf(control);
        QCOMPARE(appearance.geometry.toRect(), pixels);
        QCOMPARE(appearance.visible, visible);
    }
}

void Form1WindowTest::windowIsFixedWithACloseButtonOnly()
{
    Form1Window& window = host->window();
    QCOMPARE(window.size(), QSize(523, 353));
    QCOMPARE(window.minimumSize(), QSize(523, 353));
    QCOMPARE(window.maximumSize(), QSize(523, 353));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tiktora"));
    QCOMPARE(window.windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
}

void Form1WindowTest::command3StaysAboveTheFrameAndTakesItsClicks()
{
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    arm();
    QSignalSpy command3Clicks(static_cast<QAbstractButton*>(widgetFor(host->model().Command3)),
                              &QAbstractButton::clicked);
    // Through the window, as a real click is routed to whatever widget lies under it.
    for (const QPoint point : {QPoint(201, 305), QPoint(232, 316), QPoint(263, 327)}) {
        QTest::mouseClick(host->window().windowHandle(), Qt::LeftButton, {}, point);
    }
    QCOMPARE(command3Clicks.count(), 3);
}

void Form1WindowTest::frameClipsTheLeftOfCommand2()
{
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    arm();
    const QImage disarmed = [this] {
        const_cast<Form1&>(host->model()).Frame1.visible = false;
        host->window().sync();
        return rendered();
    }();
    arm();
    const QImage armed = rendered();
    QSignalSpy command2Clicks(static_cast<QAbstractButton*>(widgetFor(host->model().Command2)),
                              &QAbstractButton::clicked);

    // The strip left of the frame (x 48 to 55) shows the face whether or not the alarm row is shown.
    for (int x = 48; x < 56; ++x) {
        QCOMPARE(armed.pixelColor(x, 316), disarmed.pixelColor(x, 316));
    }
    QTest::mouseClick(host->window().windowHandle(), Qt::LeftButton, {}, QPoint(52, 316));
    QCOMPARE(command2Clicks.count(), 0);
    QTest::mouseClick(host->window().windowHandle(), Qt::LeftButton, {}, QPoint(58, 316));
    QCOMPARE(command2Clicks.count(), 1);
    QVERIFY(armed.pixelColor(58, 316) != disarmed.pixelColor(58, 316));
}

void Form1WindowTest::hidingTheFrameHidesItsChildrenOnly()
{
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    const Form1& form = host->model();
    arm();
    QVERIFY(widgetFor(form.Command1)->isVisible());
    QVERIFY(widgetFor(form.Command2)->isVisible());

    const_cast<Form1&>(form).Frame1.visible = false;
    host->window().sync();
    QVERIFY(!widgetFor(form.Command1)->isVisible());
    QVERIFY(!widgetFor(form.Command2)->isVisible());
    QVERIFY(widgetFor(form.Command3)->isVisible());
}

void Form1WindowTest::tabOrderFollowsTheTabIndexAndSkipsHiddenControls()
{
    host->start();
    QVERIFY(QTest::qWaitForWindowActive(&host->window()));
    const Form1& form = host->model();

    const auto focusOrder = [this](int steps) {
        QList<QWidget*> order;
        for (int step = 0; step < steps; ++step) {
            QTest::keyClick(&host->window(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        return order;
    };
    widgetFor(form.Command6)->setFocus();
    QCOMPARE(focusOrder(4), (QList<QWidget*>{widgetFor(form.Picture1), widgetFor(form.Command3),
                                             widgetFor(form.Command4), widgetFor(form.Command6)}));
    arm();
    QCOMPARE(focusOrder(6),
             (QList<QWidget*>{widgetFor(form.Picture1), widgetFor(form.Command1), widgetFor(form.Command2),
                              widgetFor(form.Command3), widgetFor(form.Command4), widgetFor(form.Command6)}));
}

void Form1WindowTest::firstTickWritesTheTitle()
{
    host->start();
    const QString expected = QString(50, u' ') + QStringLiteral("The time is   03:00:30");
    QTRY_COMPARE(host->window().windowTitle(), expected);
    QCOMPARE(host->model().Text3.text, "90");
}

void Form1WindowTest::handsAtAKnownTimeShowInThePixels()
{
    // 03:00:30: the hour hand points right (600 twips, 40 pixels), the minute hand up (800 twips,
    // 53 pixels), the second hand down (1100 twips, 73 pixels).
    host->start();
    QTRY_VERIFY(host->model().s.y2 > 3000);
    QTRY_VERIFY(host->window().windowTitle().endsWith(QStringLiteral("03:00:30")));
    const QImage image = rendered();
    QCOMPARE(image.pixelColor(fromPivot(25, 0)), HourBlue);
    QCOMPARE(image.pixelColor(fromPivot(0, -30)), MinuteGreen);
    QCOMPARE(image.pixelColor(fromPivot(0, 30)), SecondRed);
    // Nothing on the far sides: the face's light cyan dial shows there.
    QCOMPARE(image.pixelColor(fromPivot(-25, 0)), QColor(128, 255, 255));
}

void Form1WindowTest::aTickRepaintsOneBoxAroundTheHandThatMoved()
{
    now = QTime(3, 0, 37);
    host->start();
    QTRY_VERIFY(host->window().windowTitle().endsWith(QStringLiteral("03:00:37")));
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    QCoreApplication::processEvents();
    auto* face = host->window().findChild<ContainerWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(face != nullptr);
    const PaintedRegions regions(face);

    now = QTime(3, 0, 38);
    QTRY_VERIFY(host->window().windowTitle().endsWith(QStringLiteral("03:00:38")));
    QTRY_VERIFY(!regions.painted.isEmpty());

    // Only the second hand moved, 73 pixels long, from 222 to 228 degrees: neither of its two boxes
    // holds the other, and the box around both is repainted as one rectangle.
    QCOMPARE(regions.painted.rectCount(), 1);
    const QRect box = regions.painted.boundingRect();
    QVERIFY(box.contains(fromPivot(0, 0)));
    QVERIFY(box.contains(fromPivot(-48, 54)));
    QVERIFY(box.contains(fromPivot(-54, 48)));
    QVERIFY2(box.width() < 62 && box.height() < 62, "more than the second hand's old and new places");
}

void Form1WindowTest::hourHandIsDrawnOverTheMinuteHandAndUnderTheCentreDot()
{
    now = QTime(0, 0, 15);
    host->start();
    QTRY_VERIFY(host->window().windowTitle().endsWith(QStringLiteral("00:00:15")));
    const QImage image = rendered();
    // At midnight the hour and minute hands both point up; the shorter hour hand covers the minute
    // hand along its length, and the minute hand shows beyond it.
    QCOMPARE(image.pixelColor(fromPivot(0, -30)), HourBlue);
    QCOMPARE(image.pixelColor(fromPivot(0, -50)), MinuteGreen);
    QCOMPARE(image.pixelColor(fromPivot(1, 0)), QColor(Qt::black));
}

void Form1WindowTest::dialControlsLieOnTheFace()
{
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    const QImage image = rendered();
    // The hour dots' centres, (left + 67.5, top + 67.5) twips, are black.
    for (const QPoint centre :
         {QPoint(175, 198), QPoint(204, 228), QPoint(284, 228), QPoint(314, 198), QPoint(175, 119), QPoint(313, 119),
          QPoint(205, 89), QPoint(284, 89), QPoint(165, 159), QPoint(325, 159), QPoint(244, 239), QPoint(244, 79)}) {
        QCOMPARE(image.pixelColor(centre), QColor(Qt::black));
    }
    // The dial circle's outline, radius 79.5 pixels around (245.5, 159.5), is black at the quarters.
    for (const QPoint onRing : {QPoint(245, 80), QPoint(325, 159), QPoint(245, 239), QPoint(166, 159)}) {
        QCOMPARE(image.pixelColor(onRing), QColor(Qt::black));
    }
}

void Form1WindowTest::labelsGrowToTheRightOfTheirLeftEdge()
{
    Form1 form;
    const ControlPainter painter{QPalette()};
    const QRectF one = painter.appearanceOf(form.Text5).geometry;
    form.Text5.caption = "12";
    const QRectF twelve = painter.appearanceOf(form.Text5).geometry;
    QCOMPARE(one.left(), 86.0);
    QCOMPARE(twelve.left(), 86.0);
    QVERIFY(twelve.width() > one.width());
}

void Form1WindowTest::familiesResolveToFontsWithCyrillic_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");
    // clang-format off
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "DejaVu Sans";
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    // clang-format on
}

void Form1WindowTest::familiesResolveToFontsWithCyrillic()
{
    QFETCH(QString, family);
    QFETCH(QString, installed);
    const QFontInfo resolved{QFont(family)};
    QCOMPARE(resolved.family(), installed);
    QVERIFY(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Cyrillic));
}

} // namespace tiktora

QTEST_MAIN(tiktora::Form1WindowTest)
#include "form1_window_test.moc"
