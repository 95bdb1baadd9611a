// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tiktora {

// Tells the user that the alarm rings in ways that do not depend on the window coming to the front,
// which a window manager may refuse: screen readers get an alert event once, when the ringing
// starts, and the window asks the desktop for attention (on X11 the urgency hint and the window
// manager's demands-attention state) until the ringing ends. Asked here rather than through
// QApplication::alert, which asks nothing of a window that is active when the ringing starts and
// offers no way to withdraw the request when "Stop" ends the ringing early.
class RingingAttention final {
public:
    explicit RingingAttention(QWidget& window) : window(window) {}

    // Brought in step after each event: whether the alarm rings now.
    void follow(bool ringingNow);

private:
    void askForAttention(bool asking) const;

    QWidget& window;
    bool ringing = false;
};

} // namespace tiktora
