// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <string_view>

namespace tiktora {

// The scale, 1, 2 or 3 device pixels to a layout pixel, whose drawing of a picture suits a device
// pixel ratio: the smallest not below the ratio, so that a picture is scaled down, never up, up to
// ratio 3; above it, the largest, scaled up by at most 1.5 up to ratio 4.5.
[[nodiscard]] int pictureScaleFor(qreal devicePixelRatio);

// The program's own pictures and icons, read from its resources by name in the format that the name
// gives. Left to guess, Qt offers each file to every image plugin in turn and so loads them all. A
// picture read at a scale above one is its drawing at that scale (face@2x.bmp for face.bmp), with
// that device pixel ratio, so that it covers the same layout pixels.
[[nodiscard]] QImage readPicture(std::string_view name, int scale = 1);
// A picture of at most 256 colours, kept with a colour table: every colour exactly, in a quarter of
// the memory of a true-colour picture.
[[nodiscard]] QImage readFewColourPicture(std::string_view name, int scale = 1);
// The window icon of that name, in each of its sizes: NAME-16.png to NAME-256.png.
[[nodiscard]] QIcon readIcon(std::string_view name);

} // namespace tiktora
