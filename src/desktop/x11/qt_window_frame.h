// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/window_frame.h"
#include "desktop/x11/desktop_entry_name.h"
#include "desktop/x11/minimisable_window.h"
#include "desktop/x11/quiet_properties.h"
#include "desktop/x11/window_placement.h"
#include "desktop/x11/window_restorer.h"

class QWidget;

namespace tiktora {

// The main window's state, stacking and position on the desktop, made for the window once it exists.
class QtWindowFrame final : public WindowFrame {
public:
    explicit QtWindowFrame(QWidget& window, WindowPlacement::SteadyClock steadyClock = &std::chrono::steady_clock::now);

    void setKeepAbove(bool above) override;
    void setWindowState(WindowState state) override;
    void bringToFront() override;
    [[nodiscard]] TwipsPoint windowPosition() override;
    void moveWindow(TwipsPoint position) override;

    // Whether the window manager keeps the window minimised now (asked of the X server).
    [[nodiscard]] bool isMinimised() const { return restorer.isMinimised(); }

private:
    QWidget& window;
    WindowPlacement placement;
    WindowRestorer restorer;
    MinimisableWindow minimisable;
    QuietProperties quiet;
    DesktopEntryName desktopEntry;
};

} // namespace tiktora
