#include "image_files.h"

#include <QImageWriter>

#include <stdexcept>

namespace tiktora::images {

namespace {

constexpr int DotsPerMeterAt96Dpi = 3780;
constexpr int JpegQuality = 92; // percent; keeps the captions' letters crisp

void write(const QImage& image, const QString& path, const QByteArray& format, int quality)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}

} // namespace

void saveBitmap(const QImage& image, const QString& path)
{
    // Qt writes any image without a colour table as 24 bits per pixel with the plain 54-byte header.
    write(image.convertToFormat(QImage::Format_RGB32), path, "bmp", -1);
}

void saveJpeg(const QImage& image, const QString& path)
{
    // Qt writes baseline JFIF and takes the density from the image: 3780 dots per meter is 96 dpi.
    QImage picture = image.convertToFormat(QImage::Format_RGB32);
    picture.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    picture.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    write(picture, path, "jpeg", JpegQuality);
}

} // namespace tiktora::images
