// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/credits/credits.h"

namespace tiktora {

void loadForm2(CreditsWindow& window)
{
    const float outerWidth = window.outerWidth();
    const float screenWidth = window.screenWidth();
    // The right edge meets the screen's; a screen narrower than the window makes left negative.
    window.setLeft(screenWidth - outerWidth);
    window.setTop(0);
}

Credits::Credits(WindowFactory factory) : createWindow(std::move(factory)) {}

void Credits::clickCommand4()
{
    // The factory runs only on the first click; the window is then kept for the program's run.
    if (!window) {
        window = createWindow();
    }
    // Already shown: only raised, so it keeps wherever the user moved it.
    if (window->loaded()) {
        window->bringToFront();
        return;
    }
    // Placed before it is shown, so it never appears elsewhere first.
    loadForm2(*window);
    window->show();
}

} // namespace tiktora
