// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/ringing_attention.h"

#include "desktop/x11/x11_requests.h"

#include <QAccessible>
#include <QWidget>
#include <cstdint>
#include <xcb/xcb_icccm.h>

namespace tiktora {

namespace {

constexpr std::uint32_t RemoveState = 0; // _NET_WM_STATE's actions (EWMH)
constexpr std::uint32_t AddState = 1;

// Sets or clears the urgency flag of the window's WM_HINTS and keeps the rest of what Qt wrote there
// (the input model, the initial state). Sent with the next flush.
void setUrgency(const X11Window& native, bool urgent)
{
    xcb_connection_t* x11 = native.connection();
    xcb_icccm_wm_hints_t hints{};
    if (xcb_icccm_get_wm_hints_reply(x11, xcb_icccm_get_wm_hints(x11, native.id()), &hints, nullptr) == 0) {
        hints = {}; // the window has none yet
    }
    if (urgent) {
        xcb_icccm_wm_hints_set_urgency(&hints);
    } else {
        constexpr std::int32_t UrgencyFlag = XCB_ICCCM_WM_HINT_X_URGENCY; // xcb_icccm_wm_hints_t's type
        hints.flags &= ~UrgencyFlag;
    }
    xcb_icccm_set_wm_hints(x11, native.id(), &hints);
}

} // namespace

void RingingAttention::follow(bool ringingNow)
{
    if (ringingNow == ringing) {
        return;
    }
    ringing = ringingNow;
    if (ringing) {
        QAccessibleEvent alert(&window, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    askForAttention(ringing);
}

void RingingAttention::askForAttention(bool asking) const
{
    const auto native = X11Window::of(window);
    if (!native) {
        return; // off X11 the window manager takes no such request
    }
    setUrgency(*native, asking); // sent with the window manager's request below
    native->sendToWindowManager("_NET_WM_STATE",
                                {asking ? AddState : RemoveState, native->atom("_NET_WM_STATE_DEMANDS_ATTENTION"), 0,
                                 X11Window::OnUsersBehalf, 0});
}

} // namespace tiktora
