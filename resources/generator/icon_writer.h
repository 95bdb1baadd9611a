// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace tiktora::images {

// The classic sixteen colours of a 16-colour icon, in palette order.
inline constexpr std::array<QRgb, 16> IconPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// Writes the images (each square, at most 255 pixels) as one 16-colour .ico file: 4 bits per
// pixel with IconPalette, and an AND mask that makes every pixel with alpha below one half
// transparent. Other pixels take the nearest palette colour. Throws std::runtime_error on failure.
void writeIcon(const QString& path, const std::vector<QImage>& images);

} // namespace tiktora::images
