// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/control_painter.h"

#include "ui/qt/colours.h"
#include "ui/qt/fonts.h"
#include "ui/qt/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace tiktora {

namespace {

// Room around a line or shape for its pen and the antialiased edge.
constexpr double AntialiasMargin = 1;

// The circle's diameter is the box's shorter side, and the spare length on the longer side is
// split evenly on both sides; a box 60 by 40 pixels gives a 40-pixel circle that starts 10 pixels
// in from the box's left edge.
QRectF circleRect(const CircleShape& shape)
{
    const double width = toPixels(shape.box.width);
    const double height = toPixels(shape.box.height);
    const double diameter = std::min(width, height);
    const double left = toPixels(shape.box.left) + (width - diameter) / 2;
    const double top = toPixels(shape.box.top) + (height - diameter) / 2;
    return {left, top, diameter, diameter};
}

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The palette resolves system colours (button face, window text) for every label, shape and
// outline this painter draws.
ControlPainter::ControlPainter(QPalette palette) : palette(std::move(palette)) {}

// The rectangle keeps the box's left and top, but its size is the caption's advance width and the
// font's line height; the box's own width and height play no part.
QRectF ControlPainter::labelRect(const Label& label) const
{
    // The first lookup of a label inserts an entry with an empty size, which forces the first
    // measurement; a caption that measures zero wide stays empty and is measured again on every
    // call.
    MeasuredCaption& measured = measuredCaptions[&label];
    if (measured.size.isEmpty() || measured.caption != label.caption) {
        const QFontMetricsF metrics(toQFont(label.style.font));
        measured = {label.caption, {metrics.horizontalAdvance(toQString(label.caption)), metrics.height()}};
    }
    return {QPointF(toPixels(label.box.left), toPixels(label.box.top)), measured.size};
}

// These three kinds get no widget of their own: Form1Window hands them to their container, which
// paints them through this class.
bool ControlPainter::isWindowless(const Control& control)
{
    return control.kind == ControlKind::Label || control.kind == ControlKind::CircleShape
           || control.kind == ControlKind::Line;
}

// Returns only what decides whether a repaint is due; a kind that is not windowless gets a default
// Appearance, which is not visible and has an empty rectangle.
Appearance ControlPainter::appearanceOf(const Control& control) const
{
    switch (control.kind) {
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        return {label.visible, labelRect(label), toQString(label.caption), label.opaque};
    }
    case ControlKind::CircleShape:
        return {control.visible, circleRect(static_cast<const CircleShape&>(control)), {}, false};
    case ControlKind::Line: {
        const auto& line = static_cast<const Line&>(control);
        // Start and end become the rectangle's corners, so a line running up or left gives a
        // negative width or height; paintedBounds normalises it.
        return {line.visible, QRectF(toPixelCentre(line.x1, line.y1), toPixelCentre(line.x2, line.y2)), {}, false};
    }
    default:
        return {};
    }
}

// Only a line has a pen width counted here, so labels and shapes get the antialiasing margin
// alone; a 3-pixel line is widened by 2.5 pixels on each side before rounding outward to whole
// pixels.
QRect ControlPainter::paintedBounds(const Control& control, const Appearance& appearance)
{
    double penWidth = 0;
    if (control.kind == ControlKind::Line) {
        penWidth = static_cast<const Line&>(control).width;
    }
    // Half the pen width also covers the round caps, which reach half the width past each end
    // point.
    const double margin = penWidth / 2 + AntialiasMargin;
    return appearance.geometry.normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void ControlPainter::paint(QPainter& painter, const Control& control) const
{
    // A hidden control paints nothing, and kinds with widgets fall through to the default case.
    if (!control.visible) {
        return;
    }
    switch (control.kind) {
    case ControlKind::Label:
        paintLabel(painter, static_cast<const Label&>(control));
        break;
    case ControlKind::CircleShape:
        paintShape(painter, static_cast<const CircleShape&>(control));
        break;
    case ControlKind::Line:
        paintLine(painter, static_cast<const Line&>(control));
        break;
    default:
        break;
    }
}

void ControlPainter::paintLabel(QPainter& painter, const Label& label) const
{
    const QRectF rect = labelRect(label);
    // The fill covers the measured text rectangle, not the label's box.
    if (label.opaque) {
        painter.fillRect(rect, toQColor(label.style.back, palette));
    }
    const auto alignment = label.style.alignment == LabelAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.setFont(toQFont(label.style.font));
    painter.setPen(toQColor(label.style.text, palette));
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignTop), toQString(label.caption));
}

void ControlPainter::paintShape(QPainter& painter, const CircleShape& shape) const
{
    // The outline lies inside the circle's box, as the box gives the circle's outer size.
    const double inset = shape.outlineWidth / 2.0;
    painter.setPen(QPen(toQColor(shape.outline, palette), shape.outlineWidth));
    // With no fill colour the inside of the circle stays transparent.
    painter.setBrush(shape.fill ? QBrush(toQColor(*shape.fill, palette)) : QBrush(Qt::NoBrush));
    // With a 2-pixel outline the ellipse is drawn 1 pixel in on each side, so the pen's outer half
    // ends on the circle's rectangle.
    painter.drawEllipse(circleRect(shape).adjusted(inset, inset, -inset, -inset));
}

void ControlPainter::paintLine(QPainter& painter, const Line& line)
{
    const QColor colour(line.colour.red, line.colour.green, line.colour.blue);
    painter.setPen(QPen(colour, line.width, Qt::SolidLine, Qt::RoundCap));
    // Both ends go through toPixelCentre, the same mapping appearanceOf uses, so the painted line
    // matches the bounds that get repainted.
    painter.drawLine(toPixelCentre(line.x1, line.y1), toPixelCentre(line.x2, line.y2));
}

} // namespace tiktora
