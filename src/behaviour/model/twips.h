// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

// Positions and sizes in twips (1/1440 inch), and the one conversion between twips and pixels: the
// window is drawn for 15 twips per pixel (96 dots per inch), and Qt scales pixels on HiDPI screens.
namespace tiktora {

using Twips = float;

constexpr int TwipsPerPixel = 15;

// A place in twips: x to the right, y downward.
struct TwipsPoint {
    Twips left;
    Twips top;
    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

constexpr double toPixels(Twips twips)
{
    return static_cast<double>(twips) / TwipsPerPixel;
}

// The whole pixel nearest to a length in twips.
inline int nearestPixel(Twips twips)
{
    return static_cast<int>(std::lround(toPixels(twips)));
}

constexpr Twips toTwips(int pixels)
{
    return static_cast<Twips>(pixels * TwipsPerPixel);
}

} // namespace tiktora
