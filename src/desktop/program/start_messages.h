// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tiktora {

// Guards the creation of the QApplication. If the X display goes away after the program's own check
// and before Qt connects to it, Qt's xcb plugin warns, then aborts with a core dump and its advice on
// platform plugins. While the guard lives, Qt's messages are held back; a fatal one ends the program
// with one line naming the display and status 1 when the display cannot be reached, as a display that
// was never there does. Any other fatal message, and the held ones when the guard goes, reach the
// handler that was in place before.
class StartMessages final {
    Q_DISABLE_COPY_MOVE(StartMessages)

public:
    StartMessages();
    ~StartMessages();
};

} // namespace tiktora
