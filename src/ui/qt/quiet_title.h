// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <xcb/xcb.h>

class QWidget;

namespace tiktora {

class X11Window;

// Writes a top-level window's title without the program hearing of it. Qt listens to its windows'
// property changes (PropertyChangeMask), through which it follows the window manager's WM_STATE and
// _NET_WM_STATE; so every title it writes comes back as two PropertyNotify events, WM_NAME and
// _NET_WM_NAME, and a clock that writes its title every second would wake for them each time. On
// X11 the title is written while the window's event mask leaves property changes out, and the mask is
// put back at once. The server is grabbed meanwhile, so that no other client's change to the window's
// properties (the window manager's state) falls in between and goes unheard; the window manager
// still hears of the title through its own mask and shows it as before. Elsewhere (offscreen,
// before the native window exists) it is Qt's own setWindowTitle.
class QuietTitle final {
public:
    explicit QuietTitle(QWidget& window);

    void set(const QString& title);

private:
    void setWithoutPropertyEvents(const X11Window& native, const QString& title);

    QWidget& window;
    // The event mask that Qt selected on the native window, asked once for each native window.
    xcb_window_t maskedWindow = XCB_WINDOW_NONE;
    std::uint32_t eventMask = 0;
};

} // namespace tiktora
