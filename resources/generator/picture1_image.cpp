// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture1_image.h"

namespace tiktora::images {

namespace {

constexpr int SidePixels = 7;
constexpr double Centre = 3.5;     // pixels from the picture's edge to its middle
constexpr double DiscRadius = 3.5; // pixels, so the disc touches the picture's edges

} // namespace

QImage drawPicture1(int scale)
{
    const int side = SidePixels * scale;
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = (x + 0.5) / scale - Centre;
            const double dy = (y + 0.5) / scale - Centre;
            const bool inDisc = dx * dx + dy * dy <= DiscRadius * DiscRadius;
            picture.setPixel(x, y, inDisc ? qRgb(0, 0, 0) : qRgb(255, 255, 0));
        }
    }
    return picture;
}

} // namespace tiktora::images
