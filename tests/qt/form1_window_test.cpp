// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"
#include "desktop/widgets/container_widget.h"
#include "desktop/widgets/control_painter.h"
#include "desktop/widgets/fonts.h"
#include "desktop/widgets/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPushButton>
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
    void dialShapesArePaintedOnTheFace_data();
    void dialShapesArePaintedOnTheFace();
    void labelsAreDrawnAsLaidOut_data();
    void labelsAreDrawnAsLaidOut();
    void controlFontsKeepTheirFractionalSizes_data();
    void controlFontsKeepTheirFractionalSizes();
    void buttonFacesShowTheirColour_data();
    void buttonFacesShowTheirColour();
    void closingTakesTheWindowOutOfTheOnTopBand();
    void labelsGrowToTheRightOfTheirLeftEdge();
    void familiesResolveToFontsWithCyrillic_data();
    void familiesResolveToFontsWithCyrillic();

private:
    [[nodiscard]] QWidget* widgetFor(const Control& control) const { return host->window().widgetFor(control); }
    [[nodiscard]] const AnyControl* controlNamed(const QString& name) const;
    [[nodiscard]] QImage rendered() const { return host->window().grab().toImage(); }
    void clickAlarmButton();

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

// The control as its container paints it; nullopt for one shown by a widget, or not shown at all.
std::optional<WindowlessControl> painted(AnyControl control)
{
    return std::visit(
        [](const auto* each) -> std::optional<WindowlessControl> {
            if constexpr (std::is_convertible_v<decltype(each), WindowlessControl>) {
                return each;
            } else {
                return std::nullopt;
            }
        },
        control);
}

// Antialiased, a pixel that a black outline or fill mostly covers is at least four fifths
// black over the face colour under it.
bool mostlyBlack(const QColor& pixel, const QColor& face)
{
    constexpr int Fifth = 5;
    return pixel.red() <= face.red() / Fifth && pixel.green() <= face.green() / Fifth
           && pixel.blue() <= face.blue() / Fifth;
}

// A pixel that a shape leaves alone keeps the face colour but for the faint fringe of a neighbouring
// antialiased edge: a twentieth at the most.
bool showsFace(const QColor& pixel, const QColor& face)
{
    constexpr int Twentieth = 20;
    return std::abs(pixel.red() - face.red()) <= face.red() / Twentieth
           && std::abs(pixel.green() - face.green()) <= face.green() / Twentieth
           && std::abs(pixel.blue() - face.blue()) <= face.blue() / Twentieth;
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

// Records the texts that painting draws, each with its font, its pen colour and the point where its
// baseline starts, in the device's pixels: what the window's labels show, read from the painting itself.
class TextRecorder final : public QPaintDevice {
public:
    struct DrawnText {
        QString text;
        QPointF baselineStart;
        QFont font;
        QColor colour;
    };

    explicit TextRecorder(QSize size) : engine(texts), pixels(size) {}

    QList<DrawnText> texts;

    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine; }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        constexpr int DotsPerInch = 96;
        constexpr double MillimetresPerInch = 25.4;
        switch (metric) {
        case PdmWidth:
            return pixels.width();
        case PdmHeight:
            return pixels.height();
        case PdmWidthMM:
            return static_cast<int>(pixels.width() * MillimetresPerInch / DotsPerInch);
        case PdmHeightMM:
            return static_cast<int>(pixels.height() * MillimetresPerInch / DotsPerInch);
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return DotsPerInch;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(QList<DrawnText>& drawn) : QPaintEngine(AllFeatures), texts(drawn) {}

        bool begin(QPaintDevice* /*device*/) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state().testFlag(DirtyPen)) {
                pen = state.pen();
            }
            if (state.state().testFlag(DirtyTransform)) {
                transform = state.transform();
            }
        }
        void drawTextItem(const QPointF& point, const QTextItem& item) override
        {
            texts.append({item.text(), transform.map(point), item.font(), pen.color()});
        }
        void drawPixmap(const QRectF& /*rect*/, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override {}
        void drawImage(const QRectF& /*rect*/, const QImage& /*image*/, const QRectF& /*source*/,
                       Qt::ImageConversionFlags /*flags*/) override
        {
        }
        void drawPath(const QPainterPath& /*path*/) override {}
        void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
        [[nodiscard]] Type type() const override { return User; }

    private:
        QList<DrawnText>& texts;
        QPen pen;
        QTransform transform;
    };

    mutable Engine engine;
    QSize pixels;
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

const AnyControl* Form1WindowTest::controlNamed(const QString& name) const
{
    const auto& controls = host->model().controls();
    const auto found = std::find_if(controls.begin(), controls.end(), [&name](const AnyControl& each) {
        return QString::fromUtf8(baseOf<Control>(each).name) == name;
    });
    return found == controls.end() ? nullptr : &*found;
}

void Form1WindowTest::clickAlarmButton()
{
    // "Alarm" arms and shows the alarm row (Frame1); "Stop" disarms and hides it.
    QTest::mouseClick(widgetFor(host->model().Command3), Qt::LeftButton);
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

    const AnyControl* found = controlNamed(name);
    QVERIFY(found != nullptr);

    if (QWidget* widget = widgetFor(baseOf<Control>(*found))) {
        QCOMPARE(widget->geometry(), pixels);
        QCOMPARE(!widget->isHidden(), visible);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), text);
        } else if (auto* textBox = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(textBox->text(), text);
        }
    } else {
        const std::optional<WindowlessControl> windowless = painted(*found);
        QVERIFY(windowless.has_value());
        const Appearance appearance = ControlPainter(QPalette()).appearanceOf(*windowless);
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
    QCOMPARE(window.windowIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(96, 96), QSize(128, 128),
                           QSize(256, 256)}));
}

void Form1WindowTest::command3StaysAboveTheFrameAndTakesItsClicks()
{
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    clickAlarmButton();
    QSignalSpy command3Clicks(&host->window().buttonFor(host->model().Command3), &QAbstractButton::clicked);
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
    const QImage disarmed = rendered();
    clickAlarmButton();
    const QImage armed = rendered();
    QSignalSpy command2Clicks(&host->window().buttonFor(host->model().Command2), &QAbstractButton::clicked);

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
    clickAlarmButton();
    QVERIFY(widgetFor(form.Command1)->isVisible());
    QVERIFY(widgetFor(form.Command2)->isVisible());

    clickAlarmButton();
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
    clickAlarmButton();
    widgetFor(form.Command6)->setFocus(); // the click left the focus on "Stop"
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

void Form1WindowTest::dialShapesArePaintedOnTheFace_data()
{
    QTest::addColumn<QPoint>("painted"); // mostly covered by the shape, not black in the face
    QTest::addColumn<QPoint>("beyond");  // the next pixel past the shape's edge
    QTest::addColumn<QColor>("face");    // the face picture at both pixels

    const QColor body(255, 255, 128);
    const QColor dial(128, 255, 255);
    // The dots, 9 pixels across, lie a pixel or half a pixel off the face's own dots: each row samples
    // the dot's outermost column or row where the face is not black, and the pixel beyond it. The dots
    // at 3 and 9 o'clock, Shape4 and Shape5, cover the face's dots there exactly and have no such pixel.
    // clang-format off
    QTest::newRow("Shape2, 12 o'clock, box x 240 to 248") << QPoint(240, 78) << QPoint(239, 78) << body;
    QTest::newRow("Shape6, 1 o'clock, box y 85 to 93") << QPoint(284, 85) << QPoint(284, 84) << body;
    QTest::newRow("Shape8, 2 o'clock, box x 309 to 317") << QPoint(309, 119) << QPoint(308, 119) << dial;
    QTest::newRow("Shape10, 4 o'clock, box y 194 to 202") << QPoint(314, 194) << QPoint(314, 193) << dial;
    QTest::newRow("Shape11, 5 o'clock, box x 280 to 288") << QPoint(280, 228) << QPoint(279, 228) << dial;
    QTest::newRow("Shape3, 6 o'clock, box x 240 to 248") << QPoint(240, 240) << QPoint(239, 240) << body;
    QTest::newRow("Shape12, 7 o'clock, box x 200 to 208") << QPoint(200, 228) << QPoint(199, 228) << body;
    QTest::newRow("Shape13, 8 o'clock, box x 171 to 179") << QPoint(171, 198) << QPoint(170, 198) << body;
    QTest::newRow("Shape9, 10 o'clock, box x 171 to 179") << QPoint(171, 119) << QPoint(170, 119) << body;
    QTest::newRow("Shape7, 11 o'clock, box y 85 to 93") << QPoint(205, 85) << QPoint(205, 84) << body;
    // The centre dot has no dot in the face under it: its fill, left of the hands' pivot.
    QTest::newRow("Shape14, centre, box x 240 to 248") << QPoint(242, 162) << QPoint(239, 160) << dial;
    // The dial circle's outline covers 78.5 to 80.5 pixels from (245.5, 159.5), the face's ring about
    // the same: each row samples a pixel whose centre lies 78.9 pixels out, covered by the outline and
    // not black in the face, and the pixel next to it towards the centre, which the outline leaves
    // alone, as the circle has no fill.
    QTest::newRow("Shape1, above the centre") << QPoint(233, 81) << QPoint(233, 82) << dial;
    QTest::newRow("Shape1, right of the centre") << QPoint(323, 147) << QPoint(322, 147) << dial;
    QTest::newRow("Shape1, below the centre") << QPoint(257, 237) << QPoint(257, 236) << dial;
    QTest::newRow("Shape1, left of the centre") << QPoint(167, 171) << QPoint(168, 171) << dial;
    // clang-format on
}

void Form1WindowTest::dialShapesArePaintedOnTheFace()
{
    QFETCH(QPoint, painted);
    QFETCH(QPoint, beyond);
    QFETCH(QColor, face);

    // Only the shape paints these pixels black: the face picture under them is not black.
    const QImage picture = readFewColourPicture("face.bmp");
    QCOMPARE(picture.pixelColor(painted), face);
    QCOMPARE(picture.pixelColor(beyond), face);

    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    const QImage image = rendered();
    const QColor shape = image.pixelColor(painted);
    QVERIFY2(mostlyBlack(shape, face), qPrintable(QStringLiteral("the painted pixel is %1").arg(shape.name())));
    const QColor outside = image.pixelColor(beyond);
    QVERIFY2(showsFace(outside, face), qPrintable(QStringLiteral("the pixel beyond is %1").arg(outside.name())));
}

void Form1WindowTest::labelsAreDrawnAsLaidOut_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place"); // the label's top-left corner on the window, in pixels
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor red(255, 0, 0);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    // Left and top in twips divided by 15; the alarm row's labels lie in Frame1, whose corner is at
    // (56, 304). Every label is as wide as its text, so its text starts at its left edge.
    // clang-format off
    QTest::newRow("Label14") << "10" << QPoint(152, 96) << 12.0 << true << red;
    QTest::newRow("Label13") << "8" << QPoint(152, 192) << 12.0 << true << red;
    QTest::newRow("Label12") << "7" << QPoint(184, 232) << 12.0 << true << red;
    QTest::newRow("Label11") << "5" << QPoint(296, 232) << 12.0 << true << red;
    QTest::newRow("Label10") << "4" << QPoint(328, 192) << 12.0 << true << red;
    QTest::newRow("Label9") << "2" << QPoint(328, 104) << 12.0 << true << red;
    QTest::newRow("Label8") << "11" << QPoint(184, 64) << 12.0 << true << red;
    QTest::newRow("Label7") << "1" << QPoint(288, 64) << 12.0 << true << red;
    QTest::newRow("Label6") << "9" << QPoint(144, 147) << 13.5 << true << red;
    QTest::newRow("Label5") << "3" << QPoint(336, 147) << 13.5 << true << red;
    QTest::newRow("Label4") << "6" << QPoint(239, 244) << 13.5 << true << red;
    QTest::newRow("Label3") << "12" << QPoint(232, 48) << 13.5 << true << red;
    QTest::newRow("Text5") << "0" << QPoint(142, 312) << 9.75 << true << windowText;
    QTest::newRow("Text6") << "0" << QPoint(270, 312) << 9.75 << true << windowText;
    QTest::newRow("Label2") << "minutes" << QPoint(288, 312) << 8.25 << false << windowText;
    QTest::newRow("Label1") << "hour" << QPoint(160, 312) << 8.25 << false << windowText;
    // clang-format on
}

void Form1WindowTest::labelsAreDrawnAsLaidOut()
{
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    clickAlarmButton();
    TextRecorder recorder(host->window().size());
    host->window().render(&recorder);

    // The caption as drawn at the label's place; the labels "0" differ only in their places.
    const TextRecorder::DrawnText* label = nullptr;
    QStringList elsewhere;
    for (const TextRecorder::DrawnText& text : recorder.texts) {
        const QPointF topLeft(text.baselineStart.x(), text.baselineStart.y() - QFontMetricsF(text.font).ascent());
        if (text.text == caption && topLeft.toPoint() == place) {
            label = &text;
        } else if (text.text == caption) {
            elsewhere << QStringLiteral("(%1, %2)").arg(topLeft.x()).arg(topLeft.y());
        }
    }
    QVERIFY2(label != nullptr, qPrintable(QStringLiteral("not drawn there; drawn at %1").arg(elsewhere.join(u' '))));
    QCOMPARE(label->font.pointSizeF(), points);
    QCOMPARE(label->font.bold(), bold);
    QCOMPARE(label->colour, colour);
}

void Form1WindowTest::controlFontsKeepTheirFractionalSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // The buttons and text boxes; the labels' fonts are read from their painting with their places.
    // Those of the default font have the window's, 8.25 points regular.
    // clang-format off
    QTest::newRow("Command6") << "Command6" << 8.25 << true;
    QTest::newRow("Command4") << "Command4" << 9.75 << true;
    QTest::newRow("Command3") << "Command3" << 8.25 << false;
    QTest::newRow("Command2") << "Command2" << 8.25 << false;
    QTest::newRow("Command1") << "Command1" << 8.25 << false;
    QTest::newRow("Text4") << "Text4" << 8.25 << false;
    QTest::newRow("Text3") << "Text3" << 8.25 << false;
    QTest::newRow("Text2") << "Text2" << 8.25 << false;
    QTest::newRow("Text1") << "Text1" << 8.25 << false;
    // clang-format on
}

void Form1WindowTest::controlFontsKeepTheirFractionalSizes()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    const AnyControl* control = controlNamed(name);
    QVERIFY(control != nullptr);
    const QFont font = widgetFor(baseOf<Control>(*control))->font();
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
}

void Form1WindowTest::buttonFacesShowTheirColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QPoint>("sample"); // on the face in the button's pixels, clear of its caption and bevel

    const QColor systemFace = QApplication::palette().color(QPalette::Button);
    const QColor alarmGreen(128, 255, 128);
    // clang-format off
    QTest::newRow("Command6") << "Command6" << systemFace << QPoint(3, 5);  // above "_"
    QTest::newRow("Command4") << "Command4" << systemFace << QPoint(2, 9);  // left of "?"
    QTest::newRow("Command3") << "Command3" << alarmGreen << QPoint(4, 3);  // above "Alarm"
    QTest::newRow("Command2") << "Command2" << alarmGreen << QPoint(12, 3); // above "Alarm hour", not clipped
    QTest::newRow("Command1") << "Command1" << alarmGreen << QPoint(4, 3);  // above "Alarm minutes"
    // clang-format on
}

void Form1WindowTest::buttonFacesShowTheirColour()
{
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QFETCH(QPoint, sample);

    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    clickAlarmButton();
    const AnyControl* control = controlNamed(name);
    QVERIFY(control != nullptr);
    QWidget* button = widgetFor(baseOf<Control>(*control));
    const QImage shown = button->grab().toImage();

    // The style shades a face (Fusion with a gradient), so the face colour itself need not be in any
    // pixel: the face is compared with a plain button of the same size given that face colour.
    QPushButton plain;
    QPalette palette = plain.palette();
    palette.setColor(QPalette::Button, face);
    plain.setPalette(palette);
    plain.resize(button->size());
    const QImage expected = plain.grab().toImage();
    QCOMPARE(shown.pixelColor(sample), expected.pixelColor(sample));
}

void Form1WindowTest::closingTakesTheWindowOutOfTheOnTopBand()
{
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
    const QWindow* native = host->window().windowHandle();
    QVERIFY(native->flags().testFlag(Qt::WindowStaysOnTopHint)); // since the load handler
    QVERIFY(host->window().close());
    QVERIFY2(!native->flags().testFlag(Qt::WindowStaysOnTopHint), "still kept above all other windows");
}

void Form1WindowTest::labelsGrowToTheRightOfTheirLeftEdge()
{
    Form1 form;
    const ControlPainter painter{QPalette()};
    form.Text5.caption = "1";
    const Appearance one = painter.appearanceOf(&form.Text5);
    form.Text5.caption = "12";
    // Measured again for the new caption, not kept from the appearance before it.
    const Appearance twelve = painter.appearanceOf(&form.Text5, one);
    QCOMPARE(one.geometry.left(), 86.0);
    QCOMPARE(twelve.geometry.left(), 86.0);
    QVERIFY(twelve.geometry.width() > one.geometry.width());
    QCOMPARE(painter.appearanceOf(&form.Text5, twelve), painter.appearanceOf(&form.Text5));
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
