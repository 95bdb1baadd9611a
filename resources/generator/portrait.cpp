// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portrait.h"

#include <QPainterPath>

namespace tiktora::images {

namespace {

// The figure is drawn on a 100 x 100 grid, enlarged about its centre so that the shoulders
// run out of the frame.
constexpr double GridUnits = 100;
constexpr double Zoom = 1.15;
// The grid point that paintPortrait puts at the frame's centre, a little above the grid's middle.
constexpr QPointF GridCentre{50, 47};

constexpr QPointF HeadCentre{50, 42};
constexpr double HeadHalfWidth = 17;
constexpr double HeadHalfHeight = 21;
constexpr QPointF LeftEye{43, 42};
constexpr QPointF RightEye{57, 42};

// Colours that stay the same for every look.
const QColor Ink{45, 35, 30};
const QColor EyeWhite{250, 250, 250};
const QColor Lips{170, 60, 60};
const QColor Gadget{60, 60, 70};
const QColor BeretRed{150, 25, 40};

void fillEllipse(QPainter& painter, const QColor& colour, QPointF centre, double halfWidth, double halfHeight)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, halfWidth, halfHeight);
}

void setStroke(QPainter& painter, const QColor& colour, double width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

void paintBackdrop(QPainter& painter, const PortraitLook& look)
{
    painter.fillRect(QRectF(0, 0, GridUnits, GridUnits), look.backdrop);
    // A lighter disc of radius 36 around the head, on the backdrop.
    fillEllipse(painter, look.backdrop.lighter(112), HeadCentre, 36, 36);
}

void paintShoulders(QPainter& painter, const PortraitLook& look)
{
    // The neck goes before the shirt, which covers its lower end; the triangle then paints a
    // neckline over the shirt, still with no pen from fillEllipse.
    fillEllipse(painter, look.skin.darker(110), {50, 62}, 7, 9);
    fillEllipse(painter, look.shirt, {50, 106}, 46, 37);
    painter.setBrush(look.skin.darker(110));
    painter.drawPolygon(QPolygonF{{{43, 69.5}, {57, 69.5}, {50, 79}}});
}

void paintHead(QPainter& painter, const PortraitLook& look)
{
    // The ears sit at x 33 and 67 and are drawn before the head, so its ellipse covers their inner
    // halves.
    fillEllipse(painter, look.skin, {HeadCentre.x() - HeadHalfWidth, 44}, 3.5, 5);
    fillEllipse(painter, look.skin, {HeadCentre.x() + HeadHalfWidth, 44}, 3.5, 5);
    fillEllipse(painter, look.skin, HeadCentre, HeadHalfWidth, HeadHalfHeight);
}

void paintHair(QPainter& painter, const PortraitLook& look)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.hair);
    // Qt angles are in sixteenths of a degree, counter-clockwise from 3 o'clock: 0 to 180 × 16
    // fills the upper half of the 36 × 30 ellipse.
    painter.drawChord(QRectF(32, 19, 36, 30), 0, 180 * 16);
    painter.drawEllipse(QPointF(34.5, 36), 2.5, 6);
    painter.drawEllipse(QPointF(65.5, 36), 2.5, 6);
}

void paintEyes(QPainter& painter, const PortraitLook& look)
{
    for (const QPointF eye : {LeftEye, RightEye}) {
        fillEllipse(painter, EyeWhite, eye, 3.2, 2.2);
        fillEllipse(painter, Ink, eye, 1.5, 1.5);
    }
    setStroke(painter, look.hair.darker(120), 1.4);
    painter.drawLine(QPointF(39.5, 37.5), QPointF(46, 36.5));
    painter.drawLine(QPointF(54, 36.5), QPointF(60.5, 37.5));
}

void paintNoseAndMouth(QPainter& painter, const PortraitLook& look)
{
    setStroke(painter, look.skin.darker(135), 1.1);
    painter.drawPolyline(QPolygonF{{{50, 44}, {48.2, 50}, {51, 50.5}}});
    setStroke(painter, Lips, 1.5);
    // The arc starts at 200 degrees and spans 140, ending at 340, so it runs along the ellipse's
    // lower side as a smile.
    painter.drawArc(QRectF(43.5, 49, 13, 7), 200 * 16, 140 * 16);
}

void paintGlasses(QPainter& painter)
{
    setStroke(painter, Ink, 1.2);
    painter.drawEllipse(LeftEye, 5, 4.2);
    painter.drawEllipse(RightEye, 5, 4.2);
    painter.drawLine(QPointF(48, 41.5), QPointF(52, 41.5));
}

void paintBeret(QPainter& painter)
{
    // save and restore keep the translation and the −8 degree tilt to the beret alone.
    painter.save();
    painter.translate(47, 21);
    painter.rotate(-8);
    fillEllipse(painter, BeretRed, {0, 0}, 22, 7.5);
    fillEllipse(painter, BeretRed.darker(130), {0, -7}, 1.6, 2);
    painter.restore();
}

void paintHeadphones(QPainter& painter)
{
    setStroke(painter, Gadget, 3);
    // An arc from 10 to 170 degrees over the top of the head, joining the two ear cups.
    painter.drawArc(QRectF(30, 18, 40, 44), 10 * 16, 160 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gadget);
    painter.drawRoundedRect(QRectF(28, 34, 7, 15), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(65, 34, 7, 15), 2.5, 2.5);
}

} // namespace

void paintPortrait(QPainter& painter, const QRectF& frame, const PortraitLook& look)
{
    painter.save();
    // The clip is set before the transform, so it is in the frame's own coordinates and cuts off
    // the zoomed shoulders at its edges.
    painter.setClipRect(frame);
    painter.translate(frame.center());
    // Grid point (50, 47) lands on the frame's centre; with a 100-unit frame the scale is 1.15, so
    // grid x 0 lands 57.5 left of the centre, outside the frame.
    painter.scale(Zoom * frame.width() / GridUnits, Zoom * frame.height() / GridUnits);
    painter.translate(-GridCentre);
    paintBackdrop(painter, look);
    paintShoulders(painter, look);
    paintHead(painter, look);
    paintHair(painter, look);
    paintEyes(painter, look);
    paintNoseAndMouth(painter, look);
    if (look.glasses) {
        paintGlasses(painter);
    }
    // Any headwear other than Beret paints headphones.
    if (look.headwear == Headwear::Beret) {
        paintBeret(painter);
    } else {
        paintHeadphones(painter);
    }
    painter.restore();
}

} // namespace tiktora::images
