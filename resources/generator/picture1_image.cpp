// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture1_image.h"

namespace tiktora::images {

namespace {

constexpr int SidePixels = 7;
constexpr double Centre = 3;       // pixel index of the middle row and column
constexpr double DiscRadius = 3.5; // pixels, so the disc touches the picture's edges

} // namespace

QImage drawPicture1()
{
    QImage picture(SidePixels, SidePixels, QImage::Format_RGB32);
    for (int y = 0; y < SidePixels; ++y) {
        for (int x = 0; x < SidePixels; ++x) {
            const double dx = x - Centre;
            const double dy = y - Centre;
            const bool inDisc = dx * dx + dy * dy <= DiscRadius * DiscRadius;
            picture.setPixel(x, y, inDisc ? qRgb(0, 0, 0) : qRgb(255, 255, 0));
        }
    }
    return picture;
}

} // namespace tiktora::images
