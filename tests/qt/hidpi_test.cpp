// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"
#include "desktop/widgets/fonts.h"
#include "desktop/widgets/pictures.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <set>

namespace tiktora {

// The main window on a screen scaled by the ratio that QT_SCALE_FACTOR sets for the run (1, 1.5, 2
// or 3): the painted hands are drawn at the device resolution, and so is the face picture, each of
// its edges stepping by one device pixel, where a picture of the layout's pixels enlarged steps by
// the ratio.
class HiDpiTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesAreNeverEnlargedByMoreThanOneAndAHalf_data();
    void picturesAreNeverEnlargedByMoreThanOneAndAHalf();
    void windowFillsTheDevicePixelsOfItsLayout();
    void dialRingIsDrawnAtTheDeviceResolution();

private:
    QImage image;
    qreal ratio = 1;
};

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);

// What the window looks like at each ratio the tests run at: its size in device pixels, and the
// device columns the hour hand (3 layout pixels wide, layout columns 243 to 245 at 06:00) covers
// in full. Worked out by hand from the layout: 523 x 353 pixels times the ratio.
struct AtRatio {
    qreal ratio;
    QSize windowSize;
    int firstHandColumn;
    int lastHandColumn;
};
constexpr std::array Ratios{
    AtRatio{1, QSize(523, 353), 243, 245},
    AtRatio{1.5, QSize(785, 530), 365, 368},
    AtRatio{2, QSize(1046, 706), 486, 491},
    AtRatio{3, QSize(1569, 1059), 729, 737},
};

void HiDpiTest::initTestCase()
{
    substituteFontFamilies();
    // 06:00:00 puts the hour hand straight down from the pivot and the other two straight up: none
    // crosses the dial's left half.
    Form1Host host([] { return QTime(6, 0, 0); }, QLocale::c());
    host.start();
    QTRY_VERIFY(host.window().windowTitle().endsWith(QStringLiteral("06:00:00")));
    image = host.window().grab().toImage();
    ratio = image.devicePixelRatio();
    qInfo() << "device pixel ratio" << ratio;
}

void HiDpiTest::picturesAreNeverEnlargedByMoreThanOneAndAHalf_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<int>("scale");
    // clang-format off
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25 shrinks the double") << 1.25 << 2;
    QTest::newRow("1.5 shrinks the double") << 1.5 << 2;
    QTest::newRow("2 reported a hair above") << 2.000001 << 2;
    QTest::newRow("2.5 shrinks the triple") << 2.5 << 3;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("4.5 enlarges the triple by 1.5") << 4.5 << 3;
    // clang-format on
}

void HiDpiTest::picturesAreNeverEnlargedByMoreThanOneAndAHalf()
{
    QFETCH(qreal, devicePixelRatio);
    QFETCH(int, scale);
    QCOMPARE(pictureScaleFor(devicePixelRatio), scale);
    const QImage face = readFewColourPicture("face.bmp", scale);
    QCOMPARE(face.size(), QSize(529, 369) * scale);
    QCOMPARE(face.devicePixelRatio(), qreal(scale));
}

void HiDpiTest::windowFillsTheDevicePixelsOfItsLayout()
{
    const auto expected = std::find_if(Ratios.begin(), Ratios.end(),
                                       [this](const AtRatio& each) { return qFuzzyCompare(each.ratio, ratio); });
    QVERIFY2(expected != Ratios.end(), "run at a device pixel ratio of 1, 1.5, 2 or 3");
    QCOMPARE(image.size(), expected->windowSize);
    const int handRow = static_cast<int>(180 * ratio); // layout row 180, below the pivot
    for (int column = expected->firstHandColumn; column <= expected->lastHandColumn; ++column) {
        QCOMPARE(image.pixelColor(column, handRow), Blue);
    }
}

void HiDpiTest::dialRingIsDrawnAtTheDeviceResolution()
{
    if (ratio != 2 && ratio != 3) {
        QSKIP("at 1 the layout's pixels are the device's; at 1.5 the picture is shrunk and softened");
    }
    // Along the device rows of layout rows 96 to 111, between the hour dots of 10 and 11, from the
    // light-yellow body inwards to the right: where the body ends, the ring begins in full black,
    // with no pixel of a colour between the two. (Its inner edge lies under the window's own dial
    // circle, whose softened edge falls on the disc.) The picture enlarged would step by the ratio
    // and be softened; the picture drawn for the ratio has edges one device pixel wide.
    const QColor LightYellow(255, 255, 128);
    std::set<int> edgeColumns;
    const int onTheBody = static_cast<int>(176 * ratio); // right of the numeral "10"
    for (int row = static_cast<int>(96 * ratio); row < static_cast<int>(112 * ratio); ++row) {
        int column = onTheBody;
        while (image.pixelColor(column, row) == LightYellow) {
            ++column;
        }
        QVERIFY2(image.pixelColor(column, row) == Black,
                 qPrintable(QStringLiteral("device pixel (%1, %2) at the ring's outer edge is %3")
                                .arg(column)
                                .arg(row)
                                .arg(image.pixelColor(column, row).name())));
        edgeColumns.insert(column);
    }
    // The edge moves by a single device pixel from some row to the next, to columns that are not
    // multiples of the ratio.
    QVERIFY(std::any_of(edgeColumns.begin(), edgeColumns.end(),
                        [this](int column) { return column % static_cast<int>(ratio) != 0; }));
}

} // namespace tiktora

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tiktora::HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
