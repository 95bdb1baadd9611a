// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

namespace tiktora {

// A top-level window's native side on X11, for the requests to the window manager that Qt does not
// make, or makes in a way that some window managers answer differently.
class X11Window final {
public:
    // The window's X11 side, or nothing off X11 (offscreen, Wayland) or before it is created.
    [[nodiscard]] static std::optional<X11Window> of(const QWidget& window);

    [[nodiscard]] xcb_connection_t* connection() const { return x11; }
    [[nodiscard]] xcb_window_t id() const { return native; }
    [[nodiscard]] xcb_atom_t atom(std::string_view name) const;

    // A property of this window whose type is the atom of the same name, in 32-bit items; empty when
    // the window has no such property.
    [[nodiscard]] std::vector<std::uint32_t> property(std::string_view name) const;
    void setProperty(std::string_view name, const std::vector<std::uint32_t>& items) const;

    // The events this program has selected on the window (asked of the server, a round trip), and a
    // new selection (sent with the next flush).
    [[nodiscard]] std::uint32_t eventMask() const;
    void selectEvents(std::uint32_t mask) const;

    // A client message about this window to the window manager, as the conventions between clients
    // and window managers (ICCCM, EWMH) send them: to the root window, for the window manager alone.
    void sendToWindowManager(std::string_view messageType, const std::array<std::uint32_t, 5>& data) const;

private:
    X11Window(xcb_connection_t* connection, xcb_window_t window);

    xcb_connection_t* x11;
    xcb_window_t native;
};

} // namespace tiktora
