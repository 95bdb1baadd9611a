// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <stdexcept>

namespace tiktora::images {

namespace {

constexpr int DotsPerMeterAt96Dpi = 3780;
constexpr int JpegQuality = 92;    // percent; keeps the captions' letters crisp
constexpr int DefaultQuality = -1; // the format's own default

void write(const QImage& image, const QString& path, const QByteArray& format, int quality)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}

void makeDirectoryOf(const QString& path)
{
    if (!QFileInfo(path).dir().mkpath(QStringLiteral("."))) {
        throw std::runtime_error("cannot create the directory of " + path.toStdString());
    }
}

} // namespace

void saveBitmap(const QImage& image, const QString& path)
{
    // Qt writes any image without a colour table as 24 bits per pixel with the plain 54-byte header.
    write(image.convertToFormat(QImage::Format_RGB32), path, "bmp", DefaultQuality);
}

void saveFewColourBitmap(const QImage& image, const QString& path)
{
    // Of at most 256 colours, an image converts to a colour table of exactly its colours, in the
    // order met; Qt writes the table with the bitmap, and each pixel in as few bits as it needs.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (indexed.convertToFormat(QImage::Format_RGB32) != image.convertToFormat(QImage::Format_RGB32)) {
        throw std::runtime_error("more than 256 colours for " + path.toStdString());
    }
    write(indexed, path, "bmp", DefaultQuality);
}

void saveJpeg(const QImage& image, const QString& path)
{
    // Qt writes baseline JFIF and takes the density from the image: 3780 dots per meter is 96 dpi.
    QImage picture = image.convertToFormat(QImage::Format_RGB32);
    picture.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    picture.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    write(picture, path, "jpeg", JpegQuality);
}

void savePng(const QImage& image, const QString& path)
{
    makeDirectoryOf(path);
    write(image.convertToFormat(QImage::Format_ARGB32), path, "png", DefaultQuality);
}

void saveText(const QByteArray& text, const QString& path)
{
    makeDirectoryOf(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace tiktora::images
