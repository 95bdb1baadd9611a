// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/container_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace tiktora {

ContainerWidget::ContainerWidget(QWidget* parent, const QColor& back, ScaledPicture backPicture)
    : QWidget(parent),
      controlPainter(palette()),
      picture(std::move(backPicture))
{
    QPalette backPalette = palette();
    backPalette.setColor(QPalette::Window, back);
    setPalette(backPalette);
    // An opaque picture is painted over all that it covers, so Qt need not fill the area with the
    // back colour before each repaint; paintEvent fills only what lies beyond the picture.
    const QImage& shown = picture.at(devicePixelRatioF());
    const bool pictureIsOpaque = !shown.isNull() && !shown.hasAlphaChannel();
    setAttribute(Qt::WA_OpaquePaintEvent, pictureIsOpaque);
    setAutoFillBackground(!pictureIsOpaque);
}

void ContainerWidget::addWindowless(WindowlessControl control)
{
    paintedControls.insert(paintedControls.begin(), {control, controlPainter.appearanceOf(control)});
}

void ContainerWidget::syncWindowless()
{
    QRect changed;
    for (PaintedControl& painted : paintedControls) {
        Appearance now = controlPainter.appearanceOf(painted.control, painted.shown);
        if (now == painted.shown) {
            continue;
        }
        if (painted.shown.visible) {
            changed |= ControlPainter::paintedBounds(painted.control, painted.shown);
        }
        if (now.visible) {
            changed |= ControlPainter::paintedBounds(painted.control, now);
        }
        painted.shown = std::move(now);
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void ContainerWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Smooth scaling keeps the picture soft rather than blocky where the ratio lies between two of
    // its drawn scales.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QImage& shown = picture.at(devicePixelRatioF());
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        for (const QRect& beyondPicture : event->region().subtracted(picture.layoutRect())) {
            painter.fillRect(beyondPicture, palette().window());
        }
    }
    if (!shown.isNull()) {
        // The source rectangle is in the picture's own pixels, scale of them to a layout pixel.
        const qreal scale = shown.devicePixelRatio();
        const QRectF area(event->rect());
        painter.drawImage(area, shown, QRectF(area.topLeft() * scale, area.size() * scale));
    }
    for (const PaintedControl& painted : paintedControls) {
        if (painted.shown.visible
            && ControlPainter::paintedBounds(painted.control, painted.shown).intersects(event->rect())) {
            controlPainter.paint(painter, painted.control, painted.shown);
        }
    }
}

} // namespace tiktora
