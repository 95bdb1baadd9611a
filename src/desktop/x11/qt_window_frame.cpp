// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/qt_window_frame.h"

#include "desktop/x11/x11_requests.h"

#include <QWidget>
#include <QWindow>
#include <utility>

namespace tiktora {

QtWindowFrame::QtWindowFrame(QWidget& framed, WindowPlacement::SteadyClock steadyClock)
    : window(framed),
      placement(framed, std::move(steadyClock)),
      restorer(framed),
      minimisable(framed),
      quiet(framed),
      desktopEntry(framed)
{
}

void QtWindowFrame::setKeepAbove(bool above)
{
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        // Before the native window exists, the hint goes into the flags it is created with. Set on a
        // native window that is not shown yet, it would make Qt create that window anew when it is
        // first shown.
        window.setWindowFlag(Qt::WindowStaysOnTopHint, above);
        return;
    }
    // Changing the hint on the QWindow keeps the window mapped where it is; QWidget::setWindowFlags
    // would hide it and re-create it.
    QWindow* native = window.windowHandle();
    Qt::WindowFlags flags = native->flags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    native->setFlags(flags);
    window.overrideWindowFlags(flags);
    // Setting the flags wrote the window's Motif hints and selected Qt's event mask again.
    minimisable.apply();
    quiet.apply();
}

void QtWindowFrame::setWindowState(WindowState state)
{
    if (state == WindowState::Minimised) {
        restorer.minimise();
    } else {
        restorer.restore();
    }
}

void QtWindowFrame::bringToFront()
{
    // Restacking only: the keyboard focus stays where the user put it. Window managers refuse an
    // application's plain raise over another program's active window (mutter, KWin), or activate
    // the window with it (icewm, xfwm4); a restack request made for the user they carry out.
    const auto native = X11Window::of(window);
    const auto support =
        native ? native->windowManagerSupport("_NET_RESTACK_WINDOW") : X11Window::HintSupport::NoWindowManager;
    if (support == X11Window::HintSupport::NoWindowManager) {
        window.raise(); // nothing stands between the window and the stacking order
    } else if (support == X11Window::HintSupport::Listed) {
        native->sendToWindowManager("_NET_RESTACK_WINDOW", {X11Window::OnUsersBehalf, 0, XCB_STACK_MODE_ABOVE, 0, 0});
    }
    // xfwm4 takes no restack request and gives the window the focus with any other raise: the
    // window stays where the always-on-top band keeps it.
}

TwipsPoint QtWindowFrame::windowPosition()
{
    return placement.position();
}

void QtWindowFrame::moveWindow(TwipsPoint position)
{
    placement.moveTo(position);
}

} // namespace tiktora
