// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace tiktora::images {

// Writes an uncompressed 24-bit bitmap (54-byte header). Throws std::runtime_error on failure.
void saveBitmap(const QImage& image, const QString& path);

// Writes an uncompressed bitmap with a colour table of the image's own colours, each exactly: 4 bits
// per pixel for up to 16 colours, 8 for up to 256. Throws std::runtime_error on failure, and on more
// colours than that.
void saveFewColourBitmap(const QImage& image, const QString& path);

// Writes a baseline JFIF file at 96 dots per inch. Throws std::runtime_error on failure.
void saveJpeg(const QImage& image, const QString& path);

// Writes a PNG file with an alpha channel, creating its directory first. Throws std::runtime_error
// on failure.
void savePng(const QImage& image, const QString& path);

// Writes a text file, creating its directory first. Throws std::runtime_error on failure.
void saveText(const QByteArray& text, const QString& path);

} // namespace tiktora::images
