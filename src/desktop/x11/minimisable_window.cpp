// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/minimisable_window.h"

#include "desktop/x11/x11_requests.h"

#include <QWidget>
#include <cstdint>
#include <string_view>

namespace tiktora {

namespace {

// The property as the Motif window manager defined it: flags, functions, decorations, input mode,
// status.
constexpr std::string_view MotifHints = "_MOTIF_WM_HINTS";
constexpr std::size_t MotifHintsItems = 5;
constexpr std::size_t Flags = 0;
constexpr std::size_t Functions = 1;
constexpr std::uint32_t FunctionsGiven = 1U << 0;
constexpr std::uint32_t MinimiseFunction = 1U << 3;

} // namespace

void MinimisableWindow::apply()
{
    const auto native = X11Window::of(window());
    if (!native) {
        return;
    }
    std::vector<std::uint32_t> hints = native->property(MotifHints);
    // Without hints, or without the functions field, every function is allowed already.
    if (hints.size() != MotifHintsItems || (hints[Flags] & FunctionsGiven) == 0
        || (hints[Functions] & MinimiseFunction) != 0) {
        return;
    }
    hints[Functions] |= MinimiseFunction;
    native->setProperty(MotifHints, hints);
}

} // namespace tiktora
