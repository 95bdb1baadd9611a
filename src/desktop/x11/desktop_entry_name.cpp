// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/desktop_entry_name.h"

#include "desktop/x11/x11_requests.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

namespace tiktora {

void DesktopEntryName::apply()
{
    const auto native = X11Window::of(window());
    const QByteArray name = QGuiApplication::desktopFileName().toUtf8();
    // Off X11, before Qt creates the native window, or with no desktop file name set, nothing is
    // written; the next WinIdChange calls this again.
    if (!native || name.isEmpty()) {
        return;
    }
    // The view leaves out QByteArray's trailing null, so each property holds just the UTF-8 name.
    const std::string_view text(name.constData(), static_cast<std::size_t>(name.size()));
    native->setText("_KDE_NET_WM_DESKTOP_FILE", text);
    native->setText("_GTK_APPLICATION_ID", text);
}

} // namespace tiktora
