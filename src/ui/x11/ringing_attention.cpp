// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/x11/ringing_attention.h"

#include "ui/x11/x11_requests.h"

#include <QAccessible>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace tiktora {

namespace {

constexpr std::uint32_t UrgencyHint = 1U << 8; // WM_HINTS flag (ICCCM)
constexpr std::size_t HintItems = 9;           // the items of WM_HINTS, the flags first
constexpr std::uint32_t RemoveState = 0;       // _NET_WM_STATE's actions (EWMH)
constexpr std::uint32_t AddState = 1;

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
    std::vector<std::uint32_t> hints = native->property("WM_HINTS");
    hints.resize(HintItems);
    hints[0] = asking ? hints[0] | UrgencyHint : hints[0] & ~UrgencyHint;
    native->setProperty("WM_HINTS", hints);
    native->sendToWindowManager("_NET_WM_STATE",
                                {asking ? AddState : RemoveState, native->atom("_NET_WM_STATE_DEMANDS_ATTENTION"), 0,
                                 X11Window::OnUsersBehalf, 0});
}

} // namespace tiktora
