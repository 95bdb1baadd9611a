// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/window_restorer.h"

#include "ui/qt/x11_requests.h"

#include <QWidget>
#include <cstdint>

namespace tiktora {

namespace {

constexpr std::uint32_t IconicState = 3;     // WM_CHANGE_STATE (ICCCM)
constexpr std::uint32_t RemoveState = 0;     // _NET_WM_STATE's action (EWMH)
constexpr std::uint32_t FromApplication = 1; // the source of an EWMH request

} // namespace

WindowRestorer::WindowRestorer(QWidget& restored) : window(restored) {}

void WindowRestorer::minimise()
{
    if (const auto native = X11Window::of(window)) {
        native->sendToWindowManager("WM_CHANGE_STATE", {IconicState, 0, 0, 0, 0});
    } else {
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
    }
}

void WindowRestorer::restore()
{
    if (!window.isMinimized()) {
        awaitingRestore = false; // back, by the last request or by the user
        return;
    }
    if (awaitingRestore && request != Request::Activate) {
        request = static_cast<Request>(static_cast<int>(request) + 1);
    }
    ask(request);
    awaitingRestore = true;
}

void WindowRestorer::ask(Request asked)
{
    const auto native = X11Window::of(window);
    if (!native) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        return;
    }
    switch (asked) {
    case Request::ClearHidden:
        native->sendToWindowManager("_NET_WM_STATE",
                                    {RemoveState, native->atom("_NET_WM_STATE_HIDDEN"), 0, FromApplication, 0});
        break;
    case Request::Map:
        xcb_map_window(native->connection(), native->id());
        xcb_flush(native->connection());
        break;
    case Request::Activate:
        // Sent here rather than through QWidget::activateWindow, which Qt holds back until the
        // window is mapped, and mutter keeps a minimised window unmapped. The current time (0)
        // stands for the user's last action, which mutter checks against focus stealing.
        native->sendToWindowManager("_NET_ACTIVE_WINDOW", {FromApplication, 0, 0, 0, 0});
        break;
    }
}

} // namespace tiktora
