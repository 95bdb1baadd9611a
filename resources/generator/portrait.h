// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace tiktora::images {

enum class Headwear { Beret, Headphones };

// How one drawn figure looks: a head-and-shoulders picture made of simple shapes.
struct PortraitLook {
    QColor backdrop;
    QColor skin;
    QColor hair;
    QColor shirt;
    Headwear headwear;
    bool glasses;
};

// Paints the figure filling the square frame.
void paintPortrait(QPainter& painter, const QRectF& frame, const PortraitLook& look);

} // namespace tiktora::images
