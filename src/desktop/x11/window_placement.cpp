// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/window_placement.h"

#include "desktop/x11/x11_requests.h"

#include <QEvent>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace tiktora {

WindowPlacement::WindowPlacement(QWidget& placed, SteadyClock steadyClock) : window(placed), now(std::move(steadyClock))
{
    window.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Qt learns where its window stands from the window manager's reports (synthetic ConfigureNotify
    // events), and icewm's put the client area off by its frame's right and bottom widths. Asked of
    // the X server when such a report comes, the place is right under every window manager. It is
    // not asked at other times: openbox slides the frame between the icon and its place when it
    // minimises or restores the window, and reports only where it ends.
    if (event->type() == QEvent::Move) {
        if (const auto native = X11Window::of(window)) {
            if (const auto screenPixels = native->framePosition()) {
                reported = (QPointF((*screenPixels)[0], (*screenPixels)[1]) / window.devicePixelRatioF()).toPoint();
            }
        }
    }
    return false;
}

QPoint WindowPlacement::framePixels() const
{
    return reported.value_or(window.pos());
}

QPoint WindowPlacement::nearestPixels(TwipsPoint position)
{
    return {nearestPixel(position.left), nearestPixel(position.top)};
}

TwipsPoint WindowPlacement::position() const
{
    constexpr auto Moving = std::chrono::milliseconds(1000);
    if (written && now() - writtenAt < Moving) {
        return *written;
    }
    const QPoint pixels = framePixels();
    if (written && pixels == nearestPixels(*written)) {
        return *written;
    }
    return {toTwips(pixels.x()), toTwips(pixels.y())};
}

void WindowPlacement::moveTo(TwipsPoint position)
{
    written = position;
    writtenAt = now();
    if (window.windowHandle() == nullptr) {
        window.move(nearestPixels(position)); // not created yet: the position it is created at
        return;
    }
    if (!movePending) {
        movePending = true;
        QMetaObject::invokeMethod(
            this, [this] { moveToWritten(); }, Qt::QueuedConnection);
    }
}

void WindowPlacement::moveToWritten()
{
    movePending = false;
    QWindow* native = window.windowHandle();
    if (native == nullptr) {
        return;
    }
    if (native->windowStates().testFlag(Qt::WindowMinimized)) {
        // Qt maps a window that it believes minimised before it moves it, and that map would bring
        // the window back with the focus, or raise it, where the window manager was asked to bring
        // it back quietly. The place is kept for the next move, once the window is back.
        return;
    }
    // Placed by its frame: the window manager is asked to put the frame's top-left corner there
    // (north-west gravity). QWidget::move asks for the client area's place instead, worked out
    // from where Qt believes the window stands, which can be wrong (see framePixels).
    native->setFramePosition(nearestPixels(*written));
}

} // namespace tiktora
