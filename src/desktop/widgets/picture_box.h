// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"
#include "desktop/widgets/scaled_picture.h"

#include <QLabel>

class QPaintEvent;
class QWidget;

namespace tiktora {

// A picture box's widget: its picture in the drawing for the device pixel ratio it is painted at,
// taken afresh when that ratio needs another drawing.
class PictureBoxLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBoxLabel)

public:
    PictureBoxLabel(std::string_view image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPictureForRatio();

    ScaledPicture picture;
};

// A picture box: its picture from the resources, sized to the picture and its border.
QLabel* createPictureBox(const PictureBox& pictureBox, QWidget* parent);

} // namespace tiktora
