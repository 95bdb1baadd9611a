// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/x11_requests.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace tiktora {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // NOLINT(cppcoreguidelines-no-malloc): xcb's replies
};

xcb_connection_t* applicationConnection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers for X11 too, with no connection.
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

xcb_atom_t internAtom(xcb_connection_t* x11, std::string_view name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        x11, xcb_intern_atom(x11, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootWindow(xcb_connection_t* x11)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x11)).data->root;
}

X11Window::X11Window(xcb_connection_t* connection, xcb_window_t window) : x11(connection), native(window) {}

std::optional<X11Window> X11Window::of(const QWidget& window)
{
    // The application keeps its platform and its X connection for its whole life. Asking Qt for the
    // connection searches its native interfaces, which at every tick's title change cost about as
    // much as the requests that keep the title's echo away.
    static xcb_connection_t* const connection = applicationConnection();
    if (connection == nullptr || window.internalWinId() == 0) {
        return std::nullopt;
    }
    return X11Window(connection, static_cast<xcb_window_t>(window.internalWinId()));
}

xcb_atom_t X11Window::atom(std::string_view name) const
{
    // An atom stays the same for as long as the server runs, and each question is a round trip that
    // wakes the program: a ringing asks for a handful of names five times a second.
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t, std::less<>> known;
    const auto key = std::make_pair(x11, std::string(name));
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const xcb_atom_t atom = internAtom(x11, name);
    if (atom != XCB_ATOM_NONE) { // else asked again next time
        known.emplace(key, atom);
    }
    return atom;
}

xcb_window_t X11Window::root() const
{
    return rootWindow(x11);
}

std::optional<std::array<int, 2>> X11Window::framePosition() const
{
    // Asked together, the three questions cost one wait for the server rather than three: a
    // ringing asks them at every move, ten times a second.
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(x11, native);
    const xcb_translate_coordinates_cookie_t clientAsked = xcb_translate_coordinates(x11, native, root(), 0, 0);
    const xcb_get_property_cookie_t extentsAsked = askItems(native, "_NET_FRAME_EXTENTS");
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> attributes(
        xcb_get_window_attributes_reply(x11, attributesAsked, nullptr));
    const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> client(
        xcb_translate_coordinates_reply(x11, clientAsked, nullptr));
    // left, right, top, bottom; none while the window manager has not framed the window
    const std::vector<std::uint32_t> extents = itemsFrom(extentsAsked);
    // Only a window on the screen stands where its frame is: while the window manager minimises or
    // restores it, the client can be anywhere inside a frame that is not shown (icewm).
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !client) {
        return std::nullopt;
    }
    const int left = extents.size() == 4 ? static_cast<int>(extents[0]) : 0;
    const int top = extents.size() == 4 ? static_cast<int>(extents[2]) : 0;
    return std::array<int, 2>{client->dst_x - left, client->dst_y - top};
}

X11Window::HintSupport X11Window::windowManagerSupport(std::string_view hint) const
{
    const xcb_get_property_cookie_t checkAsked = askItems(root(), "_NET_SUPPORTING_WM_CHECK");
    const xcb_get_property_cookie_t hintsAsked = askItems(root(), "_NET_SUPPORTED");
    const bool runs = !itemsFrom(checkAsked).empty();
    const std::vector<std::uint32_t> hints = itemsFrom(hintsAsked);
    if (!runs) {
        return HintSupport::NoWindowManager;
    }
    return std::find(hints.begin(), hints.end(), atom(hint)) != hints.end() ? HintSupport::Listed
                                                                            : HintSupport::NotListed;
}

std::vector<std::uint32_t> X11Window::property(std::string_view name) const
{
    return itemsFrom(askItems(native, name));
}

xcb_get_property_cookie_t X11Window::askItems(xcb_window_t window, std::string_view name) const
{
    constexpr std::uint32_t MostItems = 1024;
    return xcb_get_property(x11, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, MostItems);
}

std::vector<std::uint32_t> X11Window::itemsFrom(xcb_get_property_cookie_t asked) const
{
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(x11, asked, nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + reply->value_len};
}
void X11Window::setProperty(std::string_view name, const std::vector<std::uint32_t>& items) const
{
    const xcb_atom_t named = atom(name);
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, native, named, named, 32, static_cast<std::uint32_t>(items.size()),
                        items.data());
    xcb_flush(x11);
}

void X11Window::setText(std::string_view name, std::string_view text) const
{
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, native, atom(name), atom("UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
    xcb_flush(x11);
}

std::uint32_t X11Window::eventMask() const
{
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> reply(
        xcb_get_window_attributes_reply(x11, xcb_get_window_attributes(x11, native), nullptr));
    return reply ? reply->your_event_mask : 0;
}

void X11Window::selectEvents(std::uint32_t mask) const
{
    xcb_change_window_attributes(x11, native, XCB_CW_EVENT_MASK, &mask);
}

void X11Window::sendToWindowManager(std::string_view messageType, const std::array<std::uint32_t, 5>& data) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = atom(messageType);
    std::copy(data.begin(), data.end(), std::begin(message.data.data32));
    // xcb takes the event as bytes.
    const auto* bytes = reinterpret_cast<const char*>(&message); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    xcb_send_event(x11, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, bytes);
    xcb_flush(x11);
}

} // namespace tiktora
