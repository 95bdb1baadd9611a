// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/startup_notification.h"

#include "desktop/x11/x11_requests.h"

#include <QGuiApplication>
#include <algorithm>
#include <xcb/xcb.h>

namespace tiktora {

StartupNotification::StartupNotification() : id(qgetenv("DESKTOP_STARTUP_ID")) {}

void StartupNotification::end() const
{
    const auto* x11Application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (id.isEmpty() || x11Application == nullptr) {
        return;
    }
    // The message goes to the root window in pieces of 20 bytes, the first as _NET_STARTUP_INFO_BEGIN
    // and the rest as _NET_STARTUP_INFO, its closing NUL included, as desktop launchers read it.
    xcb_connection_t* x11 = x11Application->connection();
    const xcb_window_t root = rootWindow(x11);
    const QByteArray message = "remove: ID=" + id;
    xcb_client_message_event_t piece{};
    piece.response_type = XCB_CLIENT_MESSAGE;
    piece.format = 8;
    piece.window = root;
    piece.type = internAtom(x11, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t following = internAtom(x11, "_NET_STARTUP_INFO");
    constexpr qsizetype PieceBytes = sizeof piece.data.data8;
    const qsizetype length = message.size() + 1;
    for (qsizetype sent = 0; sent < length; sent += PieceBytes) {
        std::fill(std::begin(piece.data.data8), std::end(piece.data.data8), 0);
        std::copy_n(message.constData() + sent, std::min(PieceBytes, length - sent), std::begin(piece.data.data8));
        // xcb takes the event as bytes.
        const auto* bytes =
            reinterpret_cast<const char*>(&piece); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        xcb_send_event(x11, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, bytes);
        piece.type = following;
    }
    xcb_flush(x11);
}

} // namespace tiktora
