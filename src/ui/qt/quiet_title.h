// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <xcb/xcb.h>

class QWidget;

namespace tiktora {

class X11Window;

// Writes a top-level window's title without the program hearing of it, or of the window manager's
// answer to it. Qt listens to its windows' property changes (PropertyChangeMask), through which it
// follows the window manager's WM_STATE and _NET_WM_STATE. So every title it writes comes back as two
// PropertyNotify events, WM_NAME and _NET_WM_NAME, and the window manager's answer as more: openbox
// writes _NET_WM_VISIBLE_NAME and _NET_WM_VISIBLE_ICON_NAME after every title, apart, each of them
// waking Qt's event reader and then the GUI thread. A clock that writes its title every second would
// wake four times more a second for nothing.
//
// On X11 the window's event mask leaves property changes out. Nothing in this program needs Qt to
// follow those properties: it reads WM_STATE itself where it must know whether the window is
// minimised (WindowRestorer), Qt learns of the frame from the window manager's ConfigureNotify events
// and of the window's showing and hiding from MapNotify and UnmapNotify, which the mask keeps. The
// window manager still hears of the title through its own mask and shows it as before. Elsewhere
// (offscreen, Wayland, before the native window exists) it is Qt's own setWindowTitle.
class QuietTitle final {
public:
    explicit QuietTitle(QWidget& window);

    void set(const QString& title);

private:
    void leavePropertyChangesOut(const X11Window& native);

    QWidget& window;
    // The events selected on the native window, property changes left out: asked once for each
    // native window.
    xcb_window_t maskedWindow = XCB_WINDOW_NONE;
    std::uint32_t eventMask = 0;
};

} // namespace tiktora
