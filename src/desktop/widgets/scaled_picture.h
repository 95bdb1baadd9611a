// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <functional>

namespace tiktora {

// A picture drawn at several scales, kept at the one that suits the device pixel ratio it is
// painted at: on a screen scaled by two, each of its pixels is two by two device pixels of its own
// drawing, not one pixel enlarged. It is read again when the ratio needs another scale, as when the
// window moves to a screen of another scale.
class ScaledPicture final {
public:
    // Reads the picture drawn at a scale, with that scale as its device pixel ratio.
    using Reader = std::function<QImage(int scale)>;

    ScaledPicture() = default; // no picture
    explicit ScaledPicture(Reader reader);

    // The picture to paint at that device pixel ratio; a null image for no picture.
    [[nodiscard]] const QImage& at(qreal devicePixelRatio);
    // The layout pixels the picture covers from the top-left corner; empty for no picture.
    [[nodiscard]] QRect layoutRect() const;

private:
    Reader read;
    QImage image;
};

} // namespace tiktora
