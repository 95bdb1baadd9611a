// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_writer.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>

#include <limits>
#include <stdexcept>

namespace tiktora::images {

namespace {

constexpr quint16 IconResourceType = 1;
constexpr int IconDirBytes = 6;
constexpr int IconDirEntryBytes = 16;
constexpr quint32 BitmapInfoHeaderBytes = 40;
constexpr quint16 BitsPerPixel = 4;
constexpr int PixelsPerByte = 2;
constexpr int OpaqueAlphaThreshold = 128;

int paddedRowBytes(int width, int bitsPerPixel)
{
    constexpr int RowAlignmentBits = 32;
    return (width * bitsPerPixel + RowAlignmentBits - 1) / RowAlignmentBits * 4;
}

int squaredColourDistance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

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

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) < OpaqueAlphaThreshold;
}

// The colour bits, bottom row first, two pixels a byte with the left pixel in the high nibble.
// Transparent pixels take index 0, so the AND mask alone decides what shows.
QByteArray colourBits(const QImage& image)
{
    const qsizetype rowBytes = paddedRowBytes(image.width(), BitsPerPixel);
    QByteArray bits(rowBytes * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        char* row = bits.data() + (image.height() - 1 - y) * rowBytes;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int index = isTransparent(pixel) ? 0 : nearestPaletteIndex(pixel);
            const int shift = x % PixelsPerByte == 0 ? 4 : 0;
            row[x / PixelsPerByte] = static_cast<char>(row[x / PixelsPerByte] | (index << shift));
        }
    }
    return bits;
}

// The AND mask, bottom row first, one bit a pixel with the left pixel in the high bit: 1 is transparent.
QByteArray maskBits(const QImage& image)
{
    const qsizetype rowBytes = paddedRowBytes(image.width(), 1);
    QByteArray bits(rowBytes * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        char* row = bits.data() + (image.height() - 1 - y) * rowBytes;
        for (int x = 0; x < image.width(); ++x) {
            if (isTransparent(image.pixel(x, y))) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
    }
    return bits;
}

// One image as stored in an icon: the bitmap header (its height counts the colour bits and
// the mask together), the palette, the colour bits and the mask.
QByteArray encodeImage(const QImage& image)
{
    const QByteArray colours = colourBits(image);
    const QByteArray mask = maskBits(image);
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << BitmapInfoHeaderBytes << qint32(image.width()) << qint32(image.height() * 2) << quint16(1) << BitsPerPixel
           << quint32(0) << quint32(colours.size() + mask.size()) << qint32(0) << qint32(0)
           << quint32(IconPalette.size()) << quint32(0);
    for (const QRgb colour : IconPalette) {
        stream << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    stream.writeRawData(colours.constData(), static_cast<int>(colours.size()));
    stream.writeRawData(mask.constData(), static_cast<int>(mask.size()));
    return encoded;
}

void writeDirectoryEntry(QDataStream& stream, const QImage& image, qsizetype imageBytes, qsizetype offset)
{
    stream << quint8(image.width()) << quint8(image.height()) << quint8(IconPalette.size()) << quint8(0) << quint16(1)
           << BitsPerPixel << quint32(imageBytes) << quint32(offset);
}

QByteArray encodeIcon(const std::vector<QImage>& images)
{
    std::vector<QByteArray> encodedImages;
    encodedImages.reserve(images.size());
    for (const QImage& image : images) {
        encodedImages.push_back(encodeImage(image.convertToFormat(QImage::Format_ARGB32)));
    }
    QByteArray icon;
    QDataStream stream(&icon, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint16(0) << IconResourceType << quint16(images.size());
    qsizetype offset = IconDirBytes + IconDirEntryBytes * static_cast<qsizetype>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        writeDirectoryEntry(stream, images[i], encodedImages[i].size(), offset);
        offset += encodedImages[i].size();
    }
    for (const QByteArray& encoded : encodedImages) {
        stream.writeRawData(encoded.constData(), static_cast<int>(encoded.size()));
    }
    return icon;
}

} // namespace

void writeIcon(const QString& path, const std::vector<QImage>& images)
{
    const QByteArray icon = encodeIcon(images);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(icon) != icon.size()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
}

} // namespace tiktora::images
