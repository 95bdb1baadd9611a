// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/pictures.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace tiktora {

namespace {

// The image plugins that this process has loaded, by file name.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    }
    static const QRegularExpression plugin(QStringLiteral("/imageformats/([^/\\s]+)$"),
                                           QRegularExpression::MultilineOption);
    QStringList loaded;
    for (auto found = plugin.globalMatch(QString::fromLocal8Bit(maps.readAll())); found.hasNext();) {
        const QString name = found.next().captured(1);
        if (!loaded.contains(name)) {
            loaded.append(name);
        }
    }
    return loaded;
}

} // namespace

// The program's pictures as it reads them: whole, exact, and without loading image plugins that
// their formats do not need.
class PicturesTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs first, while the process has read no picture yet.
    void loadsOnlyThePluginsOfTheFormatsItReads();
    void keepsEveryColourOfTheFace();
    void readsEverySizeOfAnIcon();
};

void PicturesTest::loadsOnlyThePluginsOfTheFormatsItReads()
{
    QVERIFY(!readFewColourPicture("face.bmp").isNull());
    QVERIFY(!readPicture("picture1.bmp").isNull());
    QCOMPARE(loadedImagePlugins(), QStringList());

    QVERIFY(!readIcon("clock").isNull());
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void PicturesTest::keepsEveryColourOfTheFace()
{
    const QImage kept = readFewColourPicture("face.bmp");
    QCOMPARE(kept.format(), QImage::Format_Indexed8);
    QCOMPARE(kept.colorCount(), 9);

    QImage file(QStringLiteral(":/face.bmp"));
    QCOMPARE(file.size(), QSize(529, 369));
    QCOMPARE(kept.convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
}

void PicturesTest::readsEverySizeOfAnIcon()
{
    for (const char* name : {"clock", "warning"}) {
        const QIcon icon = readIcon(name);
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                                                      QSize(96, 96), QSize(128, 128), QSize(256, 256)}));
        for (const QSize& size : icon.availableSizes()) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the corners lie outside the drawing
            QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
        }
    }
}

} // namespace tiktora

QTEST_MAIN(tiktora::PicturesTest)
#include "pictures_test.moc"
