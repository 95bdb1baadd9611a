// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/container_widget.h"

#include <QtTest>

namespace tiktora {

// A client area with a picture smaller than itself: the picture where it is opaque, and the back
// colour beyond it and through its transparent pixels, whether or not Qt fills the area first.
class ContainerWidgetTest final : public QObject {
    Q_OBJECT

private slots:
    void showsTheBackColourWhereThePictureDoesNotCover_data();
    void showsTheBackColourWhereThePictureDoesNotCover();
};

namespace {
constexpr QSize AreaPixels(8, 6);
constexpr QSize PicturePixels(4, 3);
const QColor Back(0, 0, 255);
const QColor Painted(255, 0, 0);
} // namespace

void ContainerWidgetTest::showsTheBackColourWhereThePictureDoesNotCover_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("shown");
    // clang-format off
    QTest::newRow("opaque, on it") << QImage::Format_RGB32 << Painted << QPoint(1, 1) << Painted;
    QTest::newRow("opaque, to its right") << QImage::Format_RGB32 << Painted << QPoint(6, 1) << Back;
    QTest::newRow("opaque, below it") << QImage::Format_RGB32 << Painted << QPoint(1, 4) << Back;
    QTest::newRow("opaque, across") << QImage::Format_RGB32 << Painted << QPoint(7, 5) << Back;
    QTest::newRow("transparent, on it") << QImage::Format_ARGB32 << QColor(Qt::transparent) << QPoint(1, 1) << Back;
    QTest::newRow("transparent, beyond") << QImage::Format_ARGB32 << QColor(Qt::transparent) << QPoint(6, 4) << Back;
    // clang-format on
}

void ContainerWidgetTest::showsTheBackColourWhereThePictureDoesNotCover()
{
    QFETCH(QImage::Format, format);
    QFETCH(QColor, fill);
    QFETCH(QPoint, pixel);
    QImage picture(PicturePixels, format);
    picture.fill(fill);
    ContainerWidget area(nullptr, Back, ScaledPicture([picture](int) { return picture; }));
    area.resize(AreaPixels);

    QTEST(area.grab().toImage().pixelColor(pixel), "shown");
}

} // namespace tiktora

QTEST_MAIN(tiktora::ContainerWidgetTest)
#include "container_widget_test.moc"
