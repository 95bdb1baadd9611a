// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/picture_box.h"

#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"

#include <QLabel>

namespace tiktora {

namespace {
constexpr int StandardBorderPixels = 2;
} // namespace

QLabel* createPictureBox(const PictureBox& pictureBox, QWidget* parent)
{
    auto* widget = new QLabel(parent);
    widget->setPixmap(readPicture(pictureBox.image));
    // Only the Standard border gets a frame: a sunken panel two pixels wide; any other border
    // leaves the label with none.
    if (pictureBox.border == PictureBox::Border::Standard) {
        widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget->setLineWidth(StandardBorderPixels);
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    // Set after the pixmap and frame, since sizeHint then counts the picture plus the frame's
    // width on each side.
    widget->setGeometry(QRect(toNearestPixel(pictureBox.box.left, pictureBox.box.top), widget->sizeHint()));
    return widget;
}

} // namespace tiktora
