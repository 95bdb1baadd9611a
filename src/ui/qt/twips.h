#pragma once

#include "ui/controls.h"

#include <QPointF>
#include <QRect>
#include <cmath>

namespace tiktora {

// Twips become pixels at 15 twips per pixel (96 dots per inch); Qt scales pixels on HiDPI screens.
inline double toPixels(Twips twips)
{
    return static_cast<double>(twips) / TwipsPerPixel;
}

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

// A widget's rectangle in whole pixels: each edge rounds to the nearest pixel.
inline QRect toPixelRect(const TwipsRect& box)
{
    const int left = static_cast<int>(std::lround(toPixels(box.left)));
    const int top = static_cast<int>(std::lround(toPixels(box.top)));
    const int right = static_cast<int>(std::lround(toPixels(box.left + box.width)));
    const int bottom = static_cast<int>(std::lround(toPixels(box.top + box.height)));
    return {left, top, right - left, bottom - top};
}

} // namespace tiktora
