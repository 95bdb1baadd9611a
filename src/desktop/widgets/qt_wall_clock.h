// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/wall_clock.h"

#include <QTime>
#include <functional>
#include <utility>

namespace tiktora {

// The wall clock as Qt reads it: the system's local time of day, or a fake one in the tests.
class QtWallClock final : public WallClock {
public:
    using TimeSource = std::function<QTime()>;

    explicit QtWallClock(TimeSource source = &QTime::currentTime) : read(std::move(source)) {}

    [[nodiscard]] LocalTime localTime() override
    {
        const QTime now = read();
        return {now.hour(), now.minute(), now.second()};
    }
    // The same reading with its milliseconds, for the tick's timing.
    [[nodiscard]] QTime now() const { return read(); }

private:
    TimeSource read;
};

} // namespace tiktora
