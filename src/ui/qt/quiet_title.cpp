// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/quiet_title.h"

#include "ui/qt/x11_requests.h"

#include <QWidget>

namespace tiktora {

QuietTitle::QuietTitle(QWidget& titled) : window(titled) {}

void QuietTitle::set(const QString& title)
{
    if (const auto native = X11Window::of(window)) {
        leavePropertyChangesOut(*native);
    }
    window.setWindowTitle(title); // Qt sends the title and flushes, the new selection ahead of it
}

void QuietTitle::leavePropertyChangesOut(const X11Window& native)
{
    if (maskedWindow != native.id()) {
        const std::uint32_t selected = native.eventMask();
        if (selected == 0) {
            return; // the mask could not be read: Qt's stays, asked again at the next title
        }
        eventMask = selected & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE};
        maskedWindow = native.id();
    }
    // Selected again before every title, one small request: Qt selects its own mask anew whenever the
    // window's flags change (staying on top, say).
    native.selectEvents(eventMask);
}

} // namespace tiktora
