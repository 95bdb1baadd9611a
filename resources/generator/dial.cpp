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

int squaredDistance(int dx, int dy)
{
    return dx * dx + dy * dy;
}

void paintDiscAndRing(QImage& face)
{
    for (int dy = -RingOuterRadius; dy <= RingOuterRadius; ++dy) {
        for (int dx = -RingOuterRadius; dx <= RingOuterRadius; ++dx) {
            const int distance2 = squaredDistance(dx, dy);
            if (distance2 < RingInnerRadius * RingInnerRadius) {
                face.setPixel(CentreX + dx, CentreY + dy, LightCyan);
            } else if (distance2 <= RingOuterRadius * RingOuterRadius) {
                face.setPixel(CentreX + dx, CentreY + dy, Black);
            }
        }
    }
}

// A dot centred on the pixel nearest the hour's point on the ring.
void paintHourDot(QImage& face, int hour)
{
    const double angle = hour * DegreesPerHour * std::numbers::pi / 180;
    const int dotX = CentreX + static_cast<int>(std::lround(DotRingRadius * std::sin(angle)));
    const int dotY = CentreY - static_cast<int>(std::lround(DotRingRadius * std::cos(angle)));
    const int reach = static_cast<int>(DotRadius);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (squaredDistance(dx, dy) <= DotRadius * DotRadius) {
                face.setPixel(dotX + dx, dotY + dy, Black);
            }
        }
    }
}

} // namespace

void paintDial(QImage& face)
{
    paintDiscAndRing(face);
    for (int hour = 0; hour < HourCount; ++hour) {
        paintHourDot(face, hour);
    }
}

} // namespace tiktora::images
