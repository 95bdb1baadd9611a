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

// The atom of a name, asked of the X server (a round trip); XCB_ATOM_NONE when it gives no answer.
[[nodiscard]] xcb_atom_t internAtom(xcb_connection_t* x11, std::string_view name);
// The root window of the connection's screen.
[[nodiscard]] xcb_window_t rootWindow(xcb_connection_t* x11);

// A top-level window's native side on X11, for the requests to the window manager that Qt does not
// make, or makes in a way that some window managers answer differently.
class X11Window final {
public:
    // The window's X11 side, or nothing off X11 (offscreen, Wayland) or before it is created.
    [[nodiscard]] static std::optional<X11Window> of(const QWidget& window);

    [[nodiscard]] xcb_connection_t* connection() const { return x11; }
    [[nodiscard]] xcb_window_t id() const { return native; }
    [[nodiscard]] xcb_atom_t atom(std::string_view name) const;

    // A property of this window in 32-bit items, whatever its type; empty when the window has none.
    [[nodiscard]] std::vector<std::uint32_t> property(std::string_view name) const;
    // Sets a property whose type is the atom of the same name, as the Motif hints' is.
    void setProperty(std::string_view name, const std::vector<std::uint32_t>& items) const;
    // Sets a property to a text in UTF-8 (type UTF8_STRING).
    void setText(std::string_view name, std::string_view text) const;

    // The events this program has selected on the window (asked of the server, a round trip), and a
    // new selection (sent with the next flush).
    [[nodiscard]] std::uint32_t eventMask() const;
    void selectEvents(std::uint32_t mask) const;

    // A client message about this window to the window manager, as the conventions between clients
    // and window managers (ICCCM, EWMH) send them: to the root window, for the window manager alone.
    void sendToWindowManager(std::string_view messageType, const std::array<std::uint32_t, 5>& data) const;

    // Where the outer frame's top-left corner stands on the screen, in the screen's pixels, as the X
    // server places the window and the window manager reports its frame (_NET_FRAME_EXTENTS); nothing
    // while the window is not shown.
    [[nodiscard]] std::optional<std::array<int, 2>> framePosition() const;

    // Whether a window manager runs (_NET_SUPPORTING_WM_CHECK), and whether it lists the hint in
    // _NET_SUPPORTED: both asked in one round trip, as a ringing asks five times a second.
    enum class HintSupport { NoWindowManager, Listed, NotListed };
    [[nodiscard]] HintSupport windowManagerSupport(std::string_view hint) const;

    // The source of an EWMH request that the alarm makes: the user set it to ring, so its requests
    // act for the user, as a task bar's do. Window managers that prevent focus stealing refuse an
    // application's request to restack its window over the window the user works in (mutter, KWin),
    // or give the window the focus with it (icewm); they carry out the user's own.
    static constexpr std::uint32_t OnUsersBehalf = 2;

private:
    X11Window(xcb_connection_t* connection, xcb_window_t window);
    [[nodiscard]] xcb_window_t root() const;
    // A property of a window in 32-bit items, asked and then read, so that other questions can go to
    // the server in the same round trip.
    [[nodiscard]] xcb_get_property_cookie_t askItems(xcb_window_t window, std::string_view name) const;
    [[nodiscard]] std::vector<std::uint32_t> itemsFrom(xcb_get_property_cookie_t asked) const;

    xcb_connection_t* x11;
    xcb_window_t native;
};

} // namespace tiktora
