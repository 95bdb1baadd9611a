// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <memory>
#include <string>

namespace tiktora {

namespace {

// The sizes that a window icon comes in, one PNG file each.
constexpr std::array IconPixels{32, 16};

std::unique_ptr<QImageReader> readerFor(std::string_view name)
{
    const QString resource = QStringLiteral(":/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // The format comes from the suffix alone: ":/bell.png" is read as "png"; a name with no suffix
    // gives an empty format.
    auto reader = std::make_unique<QImageReader>(resource, QFileInfo(resource).suffix().toLatin1());
    // With detection off, content that does not match the suffix fails to read, and read() gives a
    // null image.
    reader->setAutoDetectImageFormat(false);
    return reader;
}

} // namespace

QPixmap readPicture(std::string_view name)
{
    return QPixmap::fromImage(readerFor(name)->read());
}

QImage readFewColourPicture(std::string_view name)
{
    return readerFor(name)->read().convertToFormat(QImage::Format_Indexed8);
}

QIcon readIcon(std::string_view name)
{
    QIcon icon;
    for (const int pixels : IconPixels) {
        // One pixmap per size in IconPixels order: "bell" gives bell-32.png, then bell-16.png, in
        // one icon.
        icon.addPixmap(readPicture(std::string(name) + '-' + std::to_string(pixels) + ".png"));
    }
    return icon;
}

} // namespace tiktora
