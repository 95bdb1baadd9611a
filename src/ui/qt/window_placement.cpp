// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window_placement.h"

#include "ui/qt/twips.h"

#include <QWidget>
#include <QWindow>

namespace tiktora {

WindowPlacement::WindowPlacement(QWidget& placed) : window(placed) {}

WindowPlacement::Twips WindowPlacement::position() const
{
    const QPoint pixels = window.pos();
    if (written && (pixels == toNearestPixel(written->left, written->top) || pixels == pixelsBeforeMove)) {
        return *written;
    }
    // Moved by the user since, or never moved by the program.
    return {static_cast<float>(pixels.x() * TwipsPerPixel), static_cast<float>(pixels.y() * TwipsPerPixel)};
}

void WindowPlacement::moveTo(Twips position)
{
    pixelsBeforeMove = window.pos();
    written = position;
    const QPoint pixels = toNearestPixel(position.left, position.top);
    QWindow* native = window.windowHandle();
    if (native == nullptr) {
        window.move(pixels); // not created yet: the position it is created at
        return;
    }
    // Placed by its frame: the window manager is asked to put the frame's top-left corner there
    // (north-west gravity). QWidget::move asks for the client area's place instead, worked out
    // from the frame's extents as Qt last learnt them, and icewm misplaces such a request by its
    // frame's right and bottom widths.
    native->setFramePosition(pixels);
}

} // namespace tiktora
