// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

// Qt's points and rectangles for places in twips, through the one conversion of ui/model/twips.h.
namespace tiktora {

inline QPointF toPixelPoint(float xTwips, float yTwips)
{
    return {toPixels(xTwips), toPixels(yTwips)};
}

// The centre of the pixel that a point in twips falls on: a line one pixel wide drawn through it
// covers exactly that pixel instead of half of each of its neighbours.
inline QPointF toPixelCentre(float xTwips, float yTwips)
{
    constexpr double HalfPixel = 0.5;
    return toPixelPoint(xTwips, yTwips) + QPointF(HalfPixel, HalfPixel);
}

// The pixel nearest to a point in twips.
inline QPoint toNearestPixel(Twips xTwips, Twips yTwips)
{
    return {nearestPixel(xTwips), nearestPixel(yTwips)};
}

// A widget's rectangle in whole pixels: each edge rounds to the nearest pixel.
inline QRect toPixelRect(const TwipsRect& box)
{
    return {toNearestPixel(box.left, box.top),
            toNearestPixel(box.left + box.width, box.top + box.height) - QPoint(1, 1)};
}

} // namespace tiktora
