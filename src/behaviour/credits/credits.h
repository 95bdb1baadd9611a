// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

namespace tiktora {

// The desktop's side of the credits window.
class CreditsWindow {
public:
    virtual ~CreditsWindow() = default;

    // Loaded means shown: closing the window unloads it.
    [[nodiscard]] virtual bool loaded() = 0;
    // Shows the window modeless and with no owner window.
    virtual void show() = 0;
    virtual void bringToFront() = 0;

    // The outer frame's width and the screen's width, and the outer frame's left and top edge, in twips.
    [[nodiscard]] virtual float outerWidth() = 0;
    [[nodiscard]] virtual float screenWidth() = 0;
    virtual void setLeft(float twips) = 0;
    virtual void setTop(float twips) = 0;
};

// Puts the credits window's outer frame in the top-right corner of the screen; a screen narrower
// than the window leaves its left part beyond the screen's left edge.
void loadForm2(CreditsWindow& window);

// The one credits window of the program: created on the first click of "?" and kept; each click
// shows it, loading and placing it in the corner when it is not shown, or only bringing it to the
// front when it is, wherever the user has moved it.
class Credits {
public:
    using WindowFactory = std::function<std::unique_ptr<CreditsWindow>()>;

    explicit Credits(WindowFactory createWindow);

    void clickCommand4();
    [[nodiscard]] bool created() const { return window != nullptr; }

private:
    WindowFactory createWindow;
    std::unique_ptr<CreditsWindow> window;
};

} // namespace tiktora
