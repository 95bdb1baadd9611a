// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/host.h"
#include "ui/qt/fonts.h"

#include <QApplication>
#include <QtTest>

namespace tiktora {

// The main window on a screen scaled by two: the painted hands and shapes are drawn at the device
// resolution and stay crisp, while the face picture is scaled smoothly rather than pixel-doubled.
class HiDpiTest final : public QObject {
    Q_OBJECT

private slots:
    void handsStayCrispAndTheFaceIsScaledSmoothly();
};

void HiDpiTest::handsStayCrispAndTheFaceIsScaledSmoothly()
{
    // 06:00:00 puts the hour hand straight down from the pivot, pixel column 244 at scale one.
    Form1Host host([] { return QTime(6, 0, 0); }, QLocale::c());
    host.start();
    QTRY_VERIFY(host.window().windowTitle().endsWith(QStringLiteral("06:00:00")));
    const QImage image = host.window().grab().toImage();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.size(), QSize(1046, 706));

    // The hour hand, 3 pixels wide, covers device columns 486 to 491 in full blue.
    for (int column = 486; column <= 491; ++column) {
        QCOMPARE(image.pixelColor(column, 2 * 180), QColor(0, 0, 255));
    }
    // The face's blue ground meets the lavender background along a hard edge in the picture; scaled
    // smoothly, some device pixel along the edge takes a colour between the two.
    bool blended = false;
    for (int x = 0; x < image.width() && !blended; ++x) {
        for (int y = 2 * 200; y < 2 * 300 && !blended; ++y) {
            const QColor colour = image.pixelColor(x, y);
            blended = colour.red() > 0 && colour.red() < 128 && colour.green() == colour.red() && colour.blue() == 255;
        }
    }
    QVERIFY2(blended, "no blended pixel between the face's blue and lavender areas");
}

} // namespace tiktora

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    tiktora::substituteFontFamilies();
    tiktora::HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
