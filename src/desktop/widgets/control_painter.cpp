// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/control_painter.h"

#include "behaviour/model/overloaded.h"
#include "desktop/widgets/colours.h"
#include "desktop/widgets/fonts.h"
#include "desktop/widgets/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace tiktora {

namespace {

// Room around a line or shape for its pen and the antialiased edge.
constexpr double AntialiasMargin = 1;

// Takes the box's smaller side as the diameter and centres the circle in the longer side. Example:
// a box 120 by 80 pixels after toPixels gives a diameter of 80, moved 20 pixels right and 0 down.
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

Appearance shapeAppearance(const CircleShape& shape)
{
    // Shapes and lines carry no text and are never opaque. Only a label makes use of the
    // appearance it had before.
    return {shape.visible, circleRect(shape), {}, false};
}

Appearance lineAppearance(const Line& line)
{
    // The rectangle is built from the two ends as given and may run backwards. Its topLeft() and
    // bottomRight() still return (x1, y1) and (x2, y2), which paintLine relies on, while
    // paintedBounds normalizes it first.
    return {line.visible, QRectF(toPixelCentre(line.x1, line.y1), toPixelCentre(line.x2, line.y2)), {}, false};
}

} // namespace

ControlPainter::ControlPainter(QPalette palette) : palette(std::move(palette)) {}

Appearance ControlPainter::labelAppearance(const Label& label, const Appearance& before)
{
    // An appearance measured before has a height, even for an empty caption; a new one has none.
    QSizeF size = before.geometry.size();
    // Only a missing earlier size or a changed caption leads to measuring again. The position is
    // read fresh from the box every time.
    if (size.isNull() || before.text != label.caption) {
        const QFontMetricsF metrics(toQFont(label.style.font));
        // The width is the caption's advance in the label's font, and the height is one line of
        // that font.
        size = {metrics.horizontalAdvance(toQString(label.caption)), metrics.height()};
    }
    return {label.visible, QRectF(QPointF(toPixels(label.box.left), toPixels(label.box.top)), size), label.caption,
            label.opaque};
}

Appearance ControlPainter::appearanceOf(WindowlessControl control, const Appearance& before) const
{
    // The label is the one case that is handed the earlier appearance, so it can reuse the
    // measured size.
    return std::visit(Overloaded{
                          [&before](const Label* label) { return labelAppearance(*label, before); },
                          [](const CircleShape* shape) { return shapeAppearance(*shape); },
                          [](const Line* line) { return lineAppearance(*line); },
                      },
                      control);
}

QRect ControlPainter::paintedBounds(WindowlessControl control, const Appearance& appearance)
{
    // Only a line widens its bounds by its pen. A shape's outline is drawn inside its box and a
    // label has no pen, so both get just the antialias margin.
    const double penWidth = std::visit(Overloaded{
                                           [](const Label*) { return 0.0; },
                                           [](const CircleShape*) { return 0.0; },
                                           [](const Line* line) { return static_cast<double>(line->width); },
                                       },
                                       control);
    // Example: a line of width 3 gives a margin of 1.5 + 1 = 2.5. The normalized rectangle grows
    // by 2.5 on each side, and toAlignedRect rounds it outward to whole pixels. That also covers
    // the round caps, which reach half a pen width past each end.
    const double margin = penWidth / 2 + AntialiasMargin;
    return appearance.geometry.normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void ControlPainter::paint(QPainter& painter, WindowlessControl control, const Appearance& appearance) const
{
    std::visit(Overloaded{
                   [&](const Label* label) { paintLabel(painter, *label, appearance); },
                   [&](const CircleShape* shape) { paintShape(painter, *shape, appearance.geometry); },
                   [&](const Line* line) { paintLine(painter, *line, appearance.geometry); },
               },
               control);
}

void ControlPainter::paintLabel(QPainter& painter, const Label& label, const Appearance& appearance) const
{
    // An opaque label first fills its measured rectangle with its back colour. Otherwise whatever
    // lies beneath shows through.
    if (appearance.opaque) {
        painter.fillRect(appearance.geometry, toQColor(label.style.back, palette));
    }
    const auto alignment = label.style.alignment == LabelAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.setFont(toQFont(label.style.font));
    painter.setPen(toQColor(label.style.text, palette));
    painter.drawText(appearance.geometry, static_cast<int>(alignment | Qt::AlignTop), toQString(appearance.text));
}

void ControlPainter::paintShape(QPainter& painter, const CircleShape& shape, const QRectF& circle) const
{
    // The outline lies inside the circle's box, as the box gives the circle's outer size.
    const double inset = shape.outlineWidth / 2.0;
    // Example: an outline width of 4 insets the ellipse by 2, so the pen's outer edge meets the
    // box.
    painter.setPen(QPen(toQColor(shape.outline, palette), shape.outlineWidth));
    // Without a fill colour, the inside stays unpainted and shows what lies beneath.
    painter.setBrush(shape.fill ? QBrush(toQColor(*shape.fill, palette)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
}

void ControlPainter::paintLine(QPainter& painter, const Line& line, const QRectF& ends)
{
    // The line's colour is read as red, green and blue directly, with no palette lookup.
    const QColor colour(line.colour.red, line.colour.green, line.colour.blue);
    painter.setPen(QPen(colour, line.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(ends.topLeft(), ends.bottomRight());
}

} // namespace tiktora
