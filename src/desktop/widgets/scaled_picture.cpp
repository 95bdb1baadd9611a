// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/scaled_picture.h"

#include "desktop/widgets/pictures.h"

#include <utility>

namespace tiktora {

ScaledPicture::ScaledPicture(Reader reader) : read(std::move(reader)) {}

const QImage& ScaledPicture::at(qreal devicePixelRatio)
{
    const int scale = pictureScaleFor(devicePixelRatio);
    // Without a reader the null image stays; otherwise the picture is read only when none is kept
    // yet or the kept one is at another scale.
    if (read && (image.isNull() || image.devicePixelRatio() != scale)) {
        image = read(scale);
    }
    return image;
}

QRect ScaledPicture::layoutRect() const
{
    // The device-independent size divides by the ratio: a scale-2 image of 64 by 64 pixels covers
    // 32 by 32.
    return {QPoint(0, 0), image.deviceIndependentSize().toSize()};
}

} // namespace tiktora
