// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/display_loss.h"

#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace tiktora {

namespace {

// Written on the user-interface thread, read by whichever thread gives a message.
std::atomic<xcb_connection_t*> watchedConnection{nullptr};
std::atomic<QtMessageHandler> previousHandler{nullptr};

void endOnLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    xcb_connection_t* connection = watchedConnection.load();
    // A broken connection keeps its error state, so after it breaks, every message ends the
    // program here, whatever its text.
    if (connection != nullptr && xcb_connection_has_error(connection) != 0) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "tiktora: lost the connection to the X display \"%s\"\n", display ? display : "");
        std::_Exit(1);
    }
    previousHandler.load()(type, context, message);
}

} // namespace

DisplayLossExit::DisplayLossExit()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Off X11 no handler is installed and watchedConnection stays null, which tells the destructor
    // that there is nothing to restore.
    if (x11 == nullptr) {
        return;
    }
    // The connection is stored before the handler is installed, so the handler never finds it
    // unset while this guard lives.
    watchedConnection = x11->connection();
    previousHandler = qInstallMessageHandler(endOnLostDisplay);
}

DisplayLossExit::~DisplayLossExit()
{
    // exchange clears the connection and also reports whether the constructor installed the
    // handler.
    if (watchedConnection.exchange(nullptr) != nullptr) {
        qInstallMessageHandler(previousHandler.load());
    }
}

} // namespace tiktora
