// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tiktora::images {

namespace {

// The icons are designed on a 32-pixel grid; smaller sizes scale it, keeping strokes at
// least one pixel wide.
constexpr double DesignSizePixels = 32;

// Each of these is an entry of IconPalette, so pixels painted in them keep their colour when
// writeIconImage maps them to the palette.
const QColor Black{0, 0, 0};
const QColor White{255, 255, 255};
const QColor Red{255, 0, 0};
const QColor Yellow{255, 255, 0};
const QColor Grey{128, 128, 128};

// Clock icon, on the design grid. The hands show ten past ten, the second hand at 35 seconds.
constexpr double RimPixels = 2;
constexpr double TickLengthPixels = 3;
constexpr double HourHandPixels = 8;
constexpr double MinuteHandPixels = 11;
constexpr double SecondHandPixels = 12;
constexpr double HourHandDegrees = 305;
constexpr double MinuteHandDegrees = 60;
constexpr double SecondHandDegrees = 210;
constexpr double TickWidthPixels = 1;
constexpr double HandWidthPixels = 2;
constexpr double SecondHandWidthPixels = 1;
constexpr double HubPixels = 3; // the square that covers the hands' common end
constexpr int QuarterCount = 4; // ticks at 12, 3, 6 and 9
constexpr double DegreesPerQuarter = 90;

// Warning icon, on the design grid.
constexpr double TriangleRimPixels = 2;
// Heights on the design grid: the bar runs from row 10 to row 21 and the dot from row 24 to row
// 28, each scaled to the icon by drawExclamationMark.
constexpr double MarkWidthPixels = 4;
constexpr double MarkTopPixels = 10;
constexpr double MarkBarBottomPixels = 21;
constexpr double MarkDotTopPixels = 24;
constexpr double MarkDotBottomPixels = 28;

// The image starts fully transparent, so everything outside the drawn shapes becomes the
// transparent palette entry in writeIconImage.
QImage transparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A length on the design grid, scaled to the icon and never thinner than one pixel.
double scaled(double designPixels, int size)
{
    // At size 16, a 2-pixel rim becomes 1 and a 1-pixel tick width becomes 0.5, which rounds to 1;
    // at size 48, the rim becomes 3.
    return std::max(1.0, std::round(designPixels * size / DesignSizePixels));
}

// The point at a clock angle (degrees clockwise from 12) and distance from the centre.
QPointF clockPoint(QPointF centre, double degrees, double distance)
{
    // The y term is negated because image y grows downwards: 90 degrees at distance d gives
    // (centre.x + d, centre.y), the 3 o'clock point.
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(distance * std::sin(radians), -distance * std::cos(radians));
}

void drawHand(QPainter& painter, QPointF centre, const QColor& colour, double width, double degrees, double length)
{
    // Flat caps end the line exactly at the hand's length instead of half a width beyond it.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre, clockPoint(centre, degrees, length));
}

void drawTicks(QPainter& painter, QPointF centre, double radius, int size)
{
    painter.setPen(QPen(Grey, scaled(TickWidthPixels, size), Qt::SolidLine, Qt::FlatCap));
    // Each tick runs inwards from the given radius by the scaled tick length.
    const double inner = radius - scaled(TickLengthPixels, size);
    for (int quarter = 0; quarter < QuarterCount; ++quarter) {
        const double degrees = quarter * DegreesPerQuarter;
        painter.drawLine(clockPoint(centre, degrees, inner), clockPoint(centre, degrees, radius));
    }
}

void paintDial(QPainter& painter, QPointF centre, int size)
{
    // The black disc touches the image edges; at size 32 it has radius 16, the white face has
    // radius 14, and the ticks run from 11 to 14.
    const double radius = size / 2.0;
    const double rim = scaled(RimPixels, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(White);
    painter.drawEllipse(centre, radius - rim, radius - rim);
    drawTicks(painter, centre, radius - rim, size);
}

void paintHands(QPainter& painter, QPointF centre, int size)
{
    const double handWidth = scaled(HandWidthPixels, size);
    // Lengths scale without rounding, unlike widths; at size 16 the hour hand is 4 pixels long.
    const double factor = size / DesignSizePixels;
    drawHand(painter, centre, Black, handWidth, HourHandDegrees, HourHandPixels * factor);
    drawHand(painter, centre, Black, handWidth, MinuteHandDegrees, MinuteHandPixels * factor);
    drawHand(painter, centre, Red, scaled(SecondHandWidthPixels, size), SecondHandDegrees, SecondHandPixels * factor);
    // The hub is drawn after the hands, so the square hides where their flat ends meet at the
    // centre.
    const double hub = scaled(HubPixels, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawRect(QRectF(centre - QPointF(hub / 2, hub / 2), QSizeF(hub, hub)));
}

QString svgCircle(QPointF centre, double radius, const QColor& fill)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
        .arg(centre.x())
        .arg(centre.y())
        .arg(radius)
        .arg(fill.name());
}

QString svgLine(QPointF from, QPointF to, const QColor& colour, double width)
{
    // Coordinates come from sin and cos, so they are written with three decimals; the width is a
    // whole number from scaled.
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
        .arg(from.x(), 0, 'f', 3)
        .arg(from.y(), 0, 'f', 3)
        .arg(to.x(), 0, 'f', 3)
        .arg(to.y(), 0, 'f', 3)
        .arg(colour.name())
        .arg(width);
}

double triangleArea(const QPolygonF& triangle)
{
    const QPointF u = triangle[1] - triangle[0];
    const QPointF v = triangle[2] - triangle[0];
    // Half the absolute cross product of two sides.
    return std::abs(u.x() * v.y() - v.x() * u.y()) / 2;
}

// A triangle shrunk towards its incentre so that each side moves inwards by inset.
QPolygonF insetTriangle(const QPolygonF& triangle, double inset)
{
    // The incentre is the corners' average weighted by the opposite sides' lengths, and its
    // distance to every side is the inradius 2A / P. Scaling about it by (r − inset) / r moves
    // each side from r to r − inset from the incentre.
    const auto sideOpposite = [&](int corner) {
        return QLineF(triangle[(corner + 1) % 3], triangle[(corner + 2) % 3]).length();
    };
    const double perimeter = sideOpposite(0) + sideOpposite(1) + sideOpposite(2);
    QPointF incentre;
    for (int corner = 0; corner < 3; ++corner) {
        incentre += triangle[corner] * (sideOpposite(corner) / perimeter);
    }
    const double inradius = 2 * triangleArea(triangle) / perimeter;
    const double factor = (inradius - inset) / inradius;
    QPolygonF inner;
    for (const QPointF& corner : triangle) {
        inner << incentre + (corner - incentre) * factor;
    }
    return inner;
}

void drawExclamationMark(QPainter& painter, int size)
{
    const double width = scaled(MarkWidthPixels, size);
    const double left = size / 2.0 - width / 2;
    // Rows are rounded without the one-pixel floor of scaled; at size 32 the bar spans rows 10 to
    // 21, and both rectangles are 4 wide from x 14.
    const auto row = [size](double designPixels) { return std::round(designPixels * size / DesignSizePixels); };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawRect(QRectF(left, row(MarkTopPixels), width, row(MarkBarBottomPixels) - row(MarkTopPixels)));
    painter.drawRect(QRectF(left, row(MarkDotTopPixels), width, row(MarkDotBottomPixels) - row(MarkDotTopPixels)));
}

} // namespace

QImage drawClockIcon(int size)
{
    QImage icon = transparentImage(size);
    QPainter painter(&icon);
    const QPointF centre(size / 2.0, size / 2.0);
    paintDial(painter, centre, size);
    paintHands(painter, centre, size);
    return icon;
}

QByteArray clockIconSvg()
{
    // The SVG is drawn on the design grid itself, so the hand lengths below are used unscaled, and
    // scaled returns the design widths unchanged.
    constexpr int Size = static_cast<int>(DesignSizePixels);
    const QPointF centre(Size / 2.0, Size / 2.0);
    const double radius = Size / 2.0;
    const double dial = radius - scaled(RimPixels, Size);
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(Size);
    svg += svgCircle(centre, radius, Black) + svgCircle(centre, dial, White);
    const double tickWidth = scaled(TickWidthPixels, Size);
    for (int quarter = 0; quarter < QuarterCount; ++quarter) {
        const double degrees = quarter * DegreesPerQuarter;
        svg += svgLine(clockPoint(centre, degrees, dial - scaled(TickLengthPixels, Size)),
                       clockPoint(centre, degrees, dial), Grey, tickWidth);
    }
    const double handWidth = scaled(HandWidthPixels, Size);
    svg += svgLine(centre, clockPoint(centre, HourHandDegrees, HourHandPixels), Black, handWidth);
    svg += svgLine(centre, clockPoint(centre, MinuteHandDegrees, MinuteHandPixels), Black, handWidth);
    svg += svgLine(centre, clockPoint(centre, SecondHandDegrees, SecondHandPixels), Red,
                   scaled(SecondHandWidthPixels, Size));
    const double hub = scaled(HubPixels, Size);
    // The hub square is centred, so x and y share one value: 16 − 3 / 2 = 14.5.
    svg += QStringLiteral("<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" fill=\"%3\"/>\n")
               .arg(radius - hub / 2)
               .arg(hub)
               .arg(Black.name());
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage drawWarningIcon(int size)
{
    QImage icon = transparentImage(size);
    QPainter painter(&icon);
    // The apex is at the top middle and the base runs along the last row; the right corner sits at
    // x = size, on the image's right edge.
    const QPolygonF outline{{{size / 2.0, 0}, {double(size), size - 1.0}, {0, size - 1.0}}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawPolygon(outline);
    painter.setBrush(Yellow);
    // The yellow triangle, inset by the rim, leaves a black border of that width along each side.
    painter.drawPolygon(insetTriangle(outline, scaled(TriangleRimPixels, size)));
    drawExclamationMark(painter, size);
    return icon;
}

} // namespace tiktora::images
