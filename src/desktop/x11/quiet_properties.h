// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/x11/native_window_fix.h"

namespace tiktora {

// Keeps the program from hearing of changes to its window's properties. Qt listens to them
// (PropertyChangeMask) to follow the window manager's WM_STATE and _NET_WM_STATE, so every title
// the clock writes came back as two PropertyNotify events, WM_NAME and _NET_WM_NAME, and the window
// manager's answer as more: openbox writes _NET_WM_VISIBLE_NAME and _NET_WM_VISIBLE_ICON_NAME after
// every title, apart, each waking Qt's event reader and then the GUI thread. A clock that writes its
// title every second woke four times more a second for nothing.
//
// The window's event mask leaves property changes out from the moment the native window exists,
// before it is shown: Qt then never hears of a state, and never holds on to one that is no longer
// true (a window it believed minimised would stay so, and WindowPlacement, which holds moves back
// while Qt believes the window minimised, would keep a ringing from shaking it). Nothing
// in this program needs Qt to follow those properties: it reads WM_STATE itself where it must know
// whether the window is minimised (WindowRestorer), and Qt learns of the frame from ConfigureNotify
// and of the window's showing and hiding from MapNotify and UnmapNotify, which the mask keeps. The
// window manager still hears of the title through its own mask. Qt selects its mask anew whenever
// the window's flags change: the change is made again after each.
class QuietProperties final : public NativeWindowFix {
public:
    explicit QuietProperties(QWidget& window) : NativeWindowFix(window) {}

    // Takes property changes out of the events that Qt has selected on the native window.
    void apply() override;
};

} // namespace tiktora
