// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_writer.h"

#include <QImageWriter>
#include <QList>

#include <limits>
#include <stdexcept>

namespace tiktora::images {

namespace {

// Alpha runs from 0 to 255, so a pixel at 127 becomes transparent and one at 128 takes a palette
// colour.
constexpr int OpaqueAlphaThreshold = 128;
// Index 16, one past the sixteen palette entries: the slot of the transparent entry that
// toIconColours appends to the colour table.
constexpr int TransparentIndex = static_cast<int>(IconPalette.size());

int squaredColourDistance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// Linear search where only a strictly smaller distance replaces the best, so ties keep the lower
// index. For example, qRgb(200, 200, 200) is 192 from the grey at index 7 and 9075 from white.
int nearestPaletteIndex(QRgb colour)
{
    int nearest = 0;
    int nearestDistance = std::numeric_limits<int>::max();
    for (int index = 0; index < static_cast<int>(IconPalette.size()); ++index) {
        const int distance = squaredColourDistance(colour, IconPalette[index]);
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QImage toIconColours(const QImage& drawn)
{
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> colours(IconPalette.begin(), IconPalette.end());
    // The colour table is the palette followed by this one entry, so its indices match IconPalette
    // and TransparentIndex.
    colours.append(qRgba(0, 0, 0, 0));
    indexed.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            indexed.setPixel(x, y,
                             qAlpha(pixel) < OpaqueAlphaThreshold ? TransparentIndex : nearestPaletteIndex(pixel));
        }
    }
    return indexed;
}

} // namespace

void writeIconImage(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    if (!writer.write(toIconColours(image))) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}

} // namespace tiktora::images
