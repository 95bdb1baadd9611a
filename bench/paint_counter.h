// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>

namespace tiktora::bench {

// Counts the paint events that reach any widget of the application while it lives, and the pixels
// they ask to be painted, so that a benchmark can show how much each iteration repaints. A region
// painted by a window and by a child widget over it counts once for each.
class PaintCounter final : public QObject {
    Q_DISABLE_COPY_MOVE(PaintCounter)

public:
    PaintCounter();
    ~PaintCounter() override;

    [[nodiscard]] std::int64_t paintEvents() const { return events; }
    [[nodiscard]] std::int64_t paintedPixels() const { return pixels; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int64_t events = 0;
    std::int64_t pixels = 0;
};

} // namespace tiktora::bench
