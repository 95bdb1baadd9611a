// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/x11/native_window_fix.h"

namespace tiktora {

// Names the program's desktop entry (QGuiApplication::desktopFileName) on the window, as KDE
// (_KDE_NET_WM_DESKTOP_FILE) and GNOME (_GTK_APPLICATION_ID) read it, so that a task bar or dock
// matches the window to its entry without guessing from WM_CLASS. Qt 6.4's X11 platform writes
// neither property; its Wayland platform gives the name as the window's application id.
class DesktopEntryName final : public NativeWindowFix {
public:
    explicit DesktopEntryName(QWidget& window) : NativeWindowFix(window) {}

    // Writes the name on the native window that Qt has just created; nothing when there is none.
    void apply() override;
};

} // namespace tiktora
