// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_counter.h"

#include <QCoreApplication>
#include <QPaintEvent>

namespace tiktora::bench {

// Installed as an application-wide event filter from construction to destruction, so an
// application object must already exist; each paint event passing through is counted, along with
// its region's rectangle areas, then handed on unchanged.
PaintCounter::PaintCounter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++events;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
            // Width is widened before the multiply so the product is formed in 64 bits.
            pixels += static_cast<std::int64_t>(rect.width()) * rect.height();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tiktora::bench
