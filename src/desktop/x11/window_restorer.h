// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>

class QWidget;

namespace tiktora {

// Minimises a top-level window and brings it back, leaving the keyboard focus where the user put it
// wherever the window manager allows. On X11 both go to the window manager as a task bar sends
// them, and the window's state is what the window manager reports: Qt's own bookkeeping of the
// state can fall out of step with the window manager's, and then Qt maps the window again at its
// next move, which undoes a minimise.
//
// Window managers bring a window back on different requests: openbox, icewm and xfwm4 when asked
// to clear its hidden state, and they give it the focus when it is mapped instead; KWin when it is
// mapped, without the focus; mutter (GNOME) only when it is activated, which gives it the focus.
// So the gentlest request goes first, a ring step that still finds the window minimised well after
// the request tries the next, and the one that worked is kept for the next time.
class WindowRestorer final {
public:
    explicit WindowRestorer(QWidget& window);

    void minimise();
    void restore();
    [[nodiscard]] bool isMinimised() const;

private:
    enum class Request { ClearHidden, Map, Activate };

    void ask(Request request);

    QWidget& window;
    Request request = Request::ClearHidden;
    QElapsedTimer sinceAsked; // since the last request to come back, while the window is not back
};

} // namespace tiktora
