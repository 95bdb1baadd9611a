// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace tiktora {

namespace {

// The sizes that a window icon comes in, one PNG file each.
constexpr std::array IconPixels{16, 32, 48, 64, 96, 128, 256};
// The largest scale the pictures are drawn at.
constexpr int LargestPictureScale = 3;
// A ratio this little above a whole number is taken as that number: a screen scaled by 2 may report
// 2.0000001.
constexpr qreal RatioTolerance = 0.01;

QString resourceFor(std::string_view name, int scale)
{
    const QFileInfo file(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    const QString atScale = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/") + file.completeBaseName() + atScale + QLatin1Char('.') + file.suffix();
}

QImage read(std::string_view name, int scale)
{
    const QString resource = resourceFor(name, scale);
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

int pictureScaleFor(qreal devicePixelRatio)
{
    const int smallestNotBelow = static_cast<int>(std::ceil(devicePixelRatio - RatioTolerance));
    return std::clamp(smallestNotBelow, 1, LargestPictureScale);
}

QImage readPicture(std::string_view name, int scale)
{
    return read(name, scale);
}

QImage readFewColourPicture(std::string_view name, int scale)
{
    return read(name, scale).convertToFormat(QImage::Format_Indexed8);
}

QIcon readIcon(std::string_view name)
{
    QIcon icon;
    for (const int pixels : IconPixels) {
        icon.addPixmap(QPixmap::fromImage(readPicture(std::string(name) + '-' + std::to_string(pixels) + ".png")));
    }
    return icon;
}

} // namespace tiktora
