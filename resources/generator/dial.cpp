// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dial.h"

#include <cmath>
#include <numbers>

namespace tiktora::images {

namespace {

constexpr int CentreX = 245; // pixel column of the dial's centre
constexpr int CentreY = 159; // pixel row of the dial's centre

// The ring holds the pixels whose centres lie 79 to 81 pixels from the centre pixel's centre,
// a ring 2 pixels wide about radius 80: where the window draws its dial circle.
constexpr int RingInnerRadius = 79;
constexpr int RingOuterRadius = 81;
constexpr int DotRingRadius = 80;
constexpr double DotRadius = 4.5; // pixels: dots 9 pixels across
constexpr int HourCount = 12;
constexpr double DegreesPerHour = 30;

const QRgb Black = qRgb(0, 0, 0);
const QRgb LightCyan = qRgb(128, 255, 255);

// The squared distance, in device pixels, from the centre of device pixel (x, y) to the centre of
// the face pixel at (pixelX, pixelY), on a face drawn at scale device pixels to a pixel. At scale
// one it is the distance between two pixel centres, in whole pixels.
double squaredDistance(int x, int y, int pixelX, int pixelY, int scale)
{
    const double dx = (x + 0.5) - (pixelX + 0.5) * scale;
    const double dy = (y + 0.5) - (pixelY + 0.5) * scale;
    return dx * dx + dy * dy;
}

// Sets every device pixel whose centre lies within radius (pixels) of the face pixel's centre.
template <class ColourOf>
void paintAround(QImage& face, int pixelX, int pixelY, double radius, int scale, ColourOf colourOf)
{
    const int reach = static_cast<int>(std::ceil(radius * scale));
    const int left = pixelX * scale - reach;
    const int top = pixelY * scale - reach;
    for (int y = top; y <= top + 2 * reach + scale; ++y) {
        for (int x = left; x <= left + 2 * reach + scale; ++x) {
            const double distance2 = squaredDistance(x, y, pixelX, pixelY, scale) / (scale * scale);
            if (distance2 <= radius * radius) {
                face.setPixel(x, y, colourOf(distance2));
            }
        }
    }
}

void paintDiscAndRing(QImage& face, int scale)
{
    paintAround(face, CentreX, CentreY, RingOuterRadius, scale,
                [](double distance2) { return distance2 < RingInnerRadius * RingInnerRadius ? LightCyan : Black; });
}

// A dot centred on the pixel nearest the hour's point on the ring.
void paintHourDot(QImage& face, int hour, int scale)
{
    const double angle = hour * DegreesPerHour * std::numbers::pi / 180;
    const int dotX = CentreX + static_cast<int>(std::lround(DotRingRadius * std::sin(angle)));
    const int dotY = CentreY - static_cast<int>(std::lround(DotRingRadius * std::cos(angle)));
    paintAround(face, dotX, dotY, DotRadius, scale, [](double) { return Black; });
}

} // namespace

void paintDial(QImage& face, int scale)
{
    paintDiscAndRing(face, scale);
    for (int hour = 0; hour < HourCount; ++hour) {
        paintHourDot(face, hour, scale);
    }
}

} // namespace tiktora::images
