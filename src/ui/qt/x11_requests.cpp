// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/x11_requests.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tiktora {

namespace {

// Deleter for the replies below: xcb allocates each reply with malloc and leaves freeing it to the
// caller, so it goes through std::free rather than delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT(cppcoreguidelines-no-malloc): xcb's replies
};

} // namespace

X11Window::X11Window(xcb_connection_t* connection, xcb_window_t window) : x11(connection), native(window) {}

std::optional<X11Window> X11Window::of(const QWidget& window)
{
    // Asks Qt for its X11 connection instead of opening one, so that every request goes out on the
    // same connection Qt uses for the window.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers for X11 too, with no connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // An internalWinId of 0 means the native window does not exist yet; returning nothing avoids
    // creating it here.
    if (connection == nullptr || window.internalWinId() == 0) {
        return std::nullopt;
    }
    return X11Window(connection, static_cast<xcb_window_t>(window.internalWinId()));
}

xcb_atom_t X11Window::atom(std::string_view name) const
{
    // only_if_exists is 0, so a name the server does not know yet is created as a new atom; this
    // waits for the server's reply, and any error is dropped along with the reply.
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        x11, xcb_intern_atom(x11, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> X11Window::property(std::string_view name) const
{
    // The length is counted in 32-bit units, so at most 64 items are read and a longer property
    // comes back cut short.
    constexpr std::uint32_t MostItems = 64;
    const xcb_atom_t named = atom(name);
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(x11, xcb_get_property(x11, 0, native, named, named, 0, MostItems), nullptr));
    // No reply, or a property in 8-bit or 16-bit items, gives an empty list.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // value_len counts items of the reply's format, which here are 32-bit.
    return {items, items + reply->value_len};
}

void X11Window::setProperty(std::string_view name, const std::vector<std::uint32_t>& items) const
{
    const xcb_atom_t named = atom(name);
    // Replaces the whole property and gives it the named atom as its type, which is the type
    // property() asks for when reading it back.
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, native, named, named, 32, static_cast<std::uint32_t>(items.size()),
                        items.data());
    xcb_flush(x11);
}

void X11Window::sendToWindowManager(std::string_view messageType, const std::array<std::uint32_t, 5>& data) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = atom(messageType);
    // The five items fill the message's five 32-bit data slots in order.
    std::copy(data.begin(), data.end(), std::begin(message.data.data32));
    // The root window of the connection's first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x11)).data->root;
    // propagate is 0, and the two substructure masks mean that only a client selecting them on the
    // root, the window manager, receives the message.
    xcb_send_event(x11, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(
                       &message)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast): xcb's event type
    xcb_flush(x11);
}

} // namespace tiktora
