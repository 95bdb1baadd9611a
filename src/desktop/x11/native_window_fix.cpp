// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/native_window_fix.h"

#include <QEvent>
#include <QWidget>

namespace tiktora {

NativeWindowFix::NativeWindowFix(QWidget& window) : fixed(window)
{
    fixed.installEventFilter(this);
}

bool NativeWindowFix::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::WinIdChange) {
        apply(); // the native window is new, as Qt has just set it up
    }
    return false;
}

} // namespace tiktora
