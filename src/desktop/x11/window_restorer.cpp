// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/window_restorer.h"

#include "desktop/x11/x11_requests.h"

#include <QWidget>
#include <cstdint>
#include <vector>

namespace tiktora {

namespace {

constexpr std::uint32_t IconicState = 3; // in WM_STATE and WM_CHANGE_STATE (ICCCM)
constexpr std::uint32_t RemoveState = 0; // _NET_WM_STATE's action (EWMH)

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

bool WindowRestorer::isMinimised() const
{
    // WM_STATE as the window manager wrote it: Qt counts a window minimised only where the window
    // manager also marks it hidden in _NET_WM_STATE, and icewm and xfwm4 do not.
    if (const auto native = X11Window::of(window)) {
        const std::vector<std::uint32_t> state = native->property("WM_STATE");
        return !state.empty() && state.front() == IconicState;
    }
    return window.isMinimized();
}

void WindowRestorer::restore()
{
    if (!isMinimised()) {
        sinceAsked.invalidate(); // back, by the last request or by the user
        return;
    }
    // A busy window manager can take longer than one ring step to carry a request out, and a
    // request that goes further than needed takes the focus where the gentler one would not: the
    // next request is tried only when this one has had its time.
    constexpr qint64 AnswerMilliseconds = 600;
    if (!sinceAsked.isValid()) {
        ask(request);
    } else if (sinceAsked.hasExpired(AnswerMilliseconds)) {
        if (request != Request::Activate) {
            request = static_cast<Request>(static_cast<int>(request) + 1);
        }
        ask(request);
    }
}

void WindowRestorer::ask(Request asked)
{
    sinceAsked.start();
    const auto native = X11Window::of(window);
    if (!native) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        return;
    }
    switch (asked) {
    case Request::ClearHidden:
        native->sendToWindowManager(
            "_NET_WM_STATE", {RemoveState, native->atom("_NET_WM_STATE_HIDDEN"), 0, X11Window::OnUsersBehalf, 0});
        break;
    case Request::Map:
        xcb_map_window(native->connection(), native->id());
        xcb_flush(native->connection());
        break;
    case Request::Activate:
        // Sent here rather than through QWidget::activateWindow, which Qt holds back until the
        // window is mapped, and mutter keeps a minimised window unmapped. The current time (0)
        // stands for the time of the request.
        native->sendToWindowManager("_NET_ACTIVE_WINDOW", {X11Window::OnUsersBehalf, 0, 0, 0, 0});
        break;
    }
}

} // namespace tiktora
