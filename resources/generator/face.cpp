// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "face.h"

#include "dial.h"

#include <QPainter>
#include <QPolygon>

namespace tiktora::images {

namespace {

constexpr int FaceWidthPixels = 529;
constexpr int FaceHeightPixels = 369;

const QColor LavenderBlue{128, 128, 255};
const QColor ClothBlue{0, 0, 255};
const QColor ShadowGrey{128, 128, 128};
const QColor LightYellow{255, 255, 128};
const QColor RedOrange{255, 95, 17};
const QColor DarkOrange{230, 74, 0};
const QColor LightOrange{255, 128, 64};

// The clock is seen from the front and a little from the right: its top and right faces
// recede up and to the right by these offsets (pixels).
constexpr QPoint BodyDepth{24, -17};
constexpr QPoint PlinthDepth{40, -28};

// The front of the body, a trapezoid that widens towards the plinth (pixels). The dial,
// centred at (245, 159), sits in its upper part.
constexpr QPoint BodyTopLeft{138, 42};
constexpr QPoint BodyTopRight{352, 42};
constexpr QPoint BodyBottomRight{382, 286};
constexpr QPoint BodyBottomLeft{108, 286};

// The front of the plinth (pixels): the alarm row, y 304..329 and x 56..417, lies on it.
constexpr QPoint PlinthTopLeft{36, 294};
constexpr QPoint PlinthTopRight{444, 294};
constexpr QPoint PlinthBottomRight{444, 342};
constexpr QPoint PlinthBottomLeft{36, 342};

// The cloth under the clock in the lower-left corner and the shadow in the lower-right one
// (pixels); the clock covers most of both.
const QPolygon ClothArea{{{0, 236}, {130, 236}, {230, 369}, {0, 369}}};
const QPolygon ShadowPatch{{{470, 300}, {529, 300}, {529, 369}, {400, 369}}};

// The face of a block that recedes from the edge a-b by depth.
QPolygon recedingFace(QPoint a, QPoint b, QPoint depth)
{
    return QPolygon{{a, b, b + depth, a + depth}};
}

void fill(QPainter& painter, const QPolygon& area, const QColor& colour)
{
    painter.setBrush(colour);
    painter.drawPolygon(area);
}

void paintBackground(QPainter& painter)
{
    painter.fillRect(0, 0, FaceWidthPixels, FaceHeightPixels, LavenderBlue);
    fill(painter, ClothArea, ClothBlue);
    fill(painter, ShadowPatch, ShadowGrey);
}

void paintPlinth(QPainter& painter)
{
    fill(painter, recedingFace(PlinthTopLeft, PlinthTopRight, PlinthDepth), LightOrange);
    fill(painter, recedingFace(PlinthTopRight, PlinthBottomRight, PlinthDepth), DarkOrange);
    fill(painter, QPolygon{{PlinthTopLeft, PlinthTopRight, PlinthBottomRight, PlinthBottomLeft}}, RedOrange);
}

void paintBody(QPainter& painter)
{
    fill(painter, recedingFace(BodyTopLeft, BodyTopRight, BodyDepth), RedOrange);
    fill(painter, recedingFace(BodyTopRight, BodyBottomRight, BodyDepth), DarkOrange);
    fill(painter, QPolygon{{BodyTopLeft, BodyTopRight, BodyBottomRight, BodyBottomLeft}}, LightYellow);
}

} // namespace

QImage drawFace(int scale)
{
    QImage face(FaceWidthPixels * scale, FaceHeightPixels * scale, QImage::Format_RGB32);
    {
        // No antialiasing: the picture keeps to its few flat colours.
        QPainter painter(&face);
        painter.scale(scale, scale);
        painter.setPen(Qt::NoPen);
        paintBackground(painter);
        paintPlinth(painter);
        paintBody(painter);
    }
    paintDial(face, scale);
    return face;
}

} // namespace tiktora::images
