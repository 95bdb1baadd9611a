// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"
#include "desktop/widgets/control_painter.h"
#include "desktop/widgets/scaled_picture.h"

#include <QWidget>
#include <vector>

namespace tiktora {

// The client area of a window or a frame: it fills itself with its back colour or picture and
// paints its windowless controls, the lowest in the control list first. The picture is painted in
// its drawing for the device pixel ratio, device pixel for device pixel.
class ContainerWidget final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContainerWidget)

public:
    ContainerWidget(QWidget* parent, const QColor& back, ScaledPicture picture = {});

    // Adds a windowless control beneath all the ones added before: controls come in list order,
    // topmost first.
    void addWindowless(WindowlessControl control);
    // Schedules a repaint of the box around those controls whose appearance changed since the last
    // call, where they were and where they are now. A tick's changes lie close together (a hand's old
    // and new places overlap), so the box is barely larger than its pieces, and one rectangle is
    // painted and sent to the X server in one piece, where the pieces would go one by one.
    void syncWindowless();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct PaintedControl {
        WindowlessControl control;
        Appearance shown;
    };

    ControlPainter controlPainter;
    ScaledPicture picture;
    std::vector<PaintedControl> paintedControls; // lowest first
};

} // namespace tiktora
