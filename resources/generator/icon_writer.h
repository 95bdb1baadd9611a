// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace tiktora::images {

// The classic sixteen colours of a 16-colour icon, in palette order.
inline constexpr std::array<QRgb, 16> IconPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// Writes one image of a window icon as a 16-colour PNG: a palette of IconPalette and, after it,
// one transparent entry. Every pixel with alpha below one half is transparent; every other pixel
// takes the nearest palette colour. A PNG that Qt reads without an image plugin, and with its
// transparency in the palette: nothing to work out when the program starts. Throws
// std::runtime_error on failure.
void writeIconImage(const QImage& image, const QString& path);

} // namespace tiktora::images
