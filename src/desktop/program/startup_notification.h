// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace tiktora {

// The start-up notification that a launcher began for this start of the program (its desktop entry
// asks for one, StartupNotify=true): the launcher shows a busy cursor until the program says that its
// start-up is over. Qt says so once it shows a window; a start that hands over to the running clock
// shows none, and says so itself.
class StartupNotification final {
public:
    // Reads the launcher's id of this start (DESKTOP_STARTUP_ID), which Qt takes away from the
    // environment as it connects to the X display: call before the application is created.
    StartupNotification();

    // Tells the launcher that this start is over ("remove"), on the application's X connection.
    // Does nothing when no launcher asked, or off X11.
    void end() const;

private:
    QByteArray id;
};

} // namespace tiktora
