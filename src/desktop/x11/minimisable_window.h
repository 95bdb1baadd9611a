// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/x11/native_window_fix.h"

namespace tiktora {

// Lets the window manager minimise a window that shows a close button only. Qt writes the window's
// Motif hints from its flags, and a window with no minimise button gets no minimise function
// either; mutter (GNOME, on X11 and for XWayland clients) and icewm honour that and refuse to
// minimise it, by the program's "_" or by the desktop's own means. The hints' functions and
// decorations are separate fields, so the minimise function is added to what Qt wrote, and the
// title bar still shows no minimise button. Qt writes the hints again whenever it creates the native
// window or sets its flags: the function is added again after each.
class MinimisableWindow final : public NativeWindowFix {
public:
    explicit MinimisableWindow(QWidget& window) : NativeWindowFix(window) {}

    // Adds the minimise function to the hints that Qt has just written.
    void apply() override;
};

} // namespace tiktora
