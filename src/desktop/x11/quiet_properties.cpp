// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11/quiet_properties.h"

#include "desktop/x11/x11_requests.h"

#include <QWidget>
#include <cstdint>

namespace tiktora {

void QuietProperties::apply()
{
    const auto native = X11Window::of(window());
    if (!native) {
        return;
    }
    const std::uint32_t selected = native->eventMask();
    if (selected == 0) {
        return; // the mask could not be read: Qt's stays
    }
    native->selectEvents(selected & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE});
    xcb_flush(native->connection());
}

} // namespace tiktora
