// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/display_check.h"

#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace tiktora {

namespace {

constexpr const char* PlatformVariable = "QT_QPA_PLATFORM";
constexpr std::string_view X11Platform = "xcb";

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

bool usesX11()
{
    // Only the first three characters are compared, so "xcb" and any value that starts with it
    // count as X11. An unset or empty variable gives an empty prefix, which does not count.
    return environment(PlatformVariable).substr(0, X11Platform.size()) == X11Platform;
}

} // namespace

void chooseWindowingPlatform()
{
    if (environment(PlatformVariable).empty()) {
        // The value is overwritten only because it was found unset or empty, so a platform the
        // user chose is kept.
        setenv(PlatformVariable, X11Platform.data(), 1);
    }
}

std::optional<std::string> displayProblem()
{
    if (!usesX11()) {
        return std::nullopt; // Qt reports its own platforms' problems
    }
    const std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        return "no X display to open a window on: DISPLAY is not set";
    }
    // With no name given, xcb reads DISPLAY itself. It returns a connection object even when
    // connecting fails, so the object is disconnected either way and only its error state is kept.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) {
        return "cannot connect to the X display \"" + std::string(display) + "\"";
    }
    return std::nullopt;
}

} // namespace tiktora
