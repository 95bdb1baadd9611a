// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/picture_box.h"

#include "desktop/widgets/picture_texts.h"
#include "desktop/widgets/pictures.h"
#include "desktop/widgets/twips.h"

namespace tiktora {

namespace {
constexpr int StandardBorderPixels = 2;
} // namespace

PictureBoxLabel::PictureBoxLabel(std::string_view image, QWidget* parent)
    : QLabel(parent),
      picture([image](int scale) { return readPicture(image, scale); })
{
    // The pixmap is set at once so that sizeHint, which createPictureBox sizes the widget by,
    // already covers the picture.
    showPictureForRatio();
}

void PictureBoxLabel::paintEvent(QPaintEvent* event)
{
    // Each paint checks the ratio again, so after a move to a screen of another scale the right
    // drawing is in place before QLabel paints it.
    showPictureForRatio();
    QLabel::paintEvent(event);
}

void PictureBoxLabel::showPictureForRatio()
{
    const QImage& image = picture.at(devicePixelRatioF());
    // The pixmap is replaced only on a change: at ratio 1.5 the scale is 2, and a shown pixmap of
    // ratio 2 is kept.
    if (pixmap().devicePixelRatio() != image.devicePixelRatio() || pixmap().isNull()) {
        setPixmap(QPixmap::fromImage(image));
    }
}

QLabel* createPictureBox(const PictureBox& pictureBox, QWidget* parent)
{
    auto* widget = new PictureBoxLabel(pictureBox.image, parent);
    const PictureText text = pictureTextFor(pictureBox.image);
    widget->setAccessibleName(text.name);
    widget->setAccessibleDescription(text.description);
    if (pictureBox.border == PictureBox::Border::Standard) {
        widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget->setLineWidth(StandardBorderPixels);
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    // Only the box's top-left corner is used; the size is the picture plus its border.
    widget->setGeometry(QRect(toNearestPixel(pictureBox.box.left, pictureBox.box.top), widget->sizeHint()));
    return widget;
}

} // namespace tiktora
