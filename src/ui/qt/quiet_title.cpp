// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/quiet_title.h"

#include "ui/qt/x11_requests.h"

#include <QWidget>

namespace tiktora {

QuietTitle::QuietTitle(QWidget& titled) : window(titled) {}

void QuietTitle::set(const QString& title)
{
    const auto native = X11Window::of(window);
    if (!native) {
        window.setWindowTitle(title);
        return;
    }
    if (maskedWindow != native->id()) {
        eventMask = native->eventMask();
        maskedWindow = native->id();
    }
    if ((eventMask & XCB_EVENT_MASK_PROPERTY_CHANGE) == 0) {
        window.setWindowTitle(title); // nothing to keep quiet, or the mask could not be read
        return;
    }
    setWithoutPropertyEvents(*native, title);
}

void QuietTitle::setWithoutPropertyEvents(const X11Window& native, const QString& title)
{
    xcb_connection_t* connection = native.connection();
    xcb_grab_server(connection);
    native.selectEvents(eventMask & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE});
    window.setWindowTitle(title);
    // Qt writes WM_NAME through Xlib, which holds it back until the next request through xcb: this
    // one, which therefore reaches the server after both names.
    native.selectEvents(eventMask);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

} // namespace tiktora
