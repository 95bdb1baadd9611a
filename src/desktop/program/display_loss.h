// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <xcb/xcb.h>

namespace tiktora {

// While it lives, a lost X display ends the program at once with one line on stderr and status 1.
// Qt's xcb plugin alone warns in one to four lines, partly through Xlib, and leaves through exit(),
// which runs the static destructors while the sound and X event threads still run. Every message
// Qt gives once the connection is broken is a consequence of the loss, so the first one ends the
// program; any other message goes to the handler that was in place before.
class DisplayLossExit final {
    Q_DISABLE_COPY_MOVE(DisplayLossExit)

public:
    // Watches the X connection of the running QGuiApplication; does nothing on other platforms.
    DisplayLossExit();
    ~DisplayLossExit();
};

} // namespace tiktora
