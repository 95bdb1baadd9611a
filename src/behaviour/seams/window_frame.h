// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/twips.h"

namespace tiktora {

enum class WindowState { Normal, Minimised };

// The main window's place among the desktop's windows: its stacking, its state and its position.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;

    // Puts the main window into the always-on-top band, or takes it out, without moving it.
    virtual void setKeepAbove(bool above) = 0;
    virtual void setWindowState(WindowState state) = 0;
    // Brings the main window to the front; its always-on-top setting stays as it is.
    virtual void bringToFront() = 0;
    // The main window's outer frame position, as last written unless the window was moved since, so
    // that a move of 20 twips (1.33 pixels) and back returns exactly.
    [[nodiscard]] virtual TwipsPoint windowPosition() = 0;
    virtual void moveWindow(TwipsPoint position) = 0;
};

} // namespace tiktora
