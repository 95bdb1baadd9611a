// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/wall_clock.h"

#include <deque>
#include <initializer_list>

namespace tiktora::testing {

// A wall clock that the test sets and moves on. Each reading takes the next of the queued times, and
// keeps the last one when the queue runs out.
class FakeClock final : public WallClock {
public:
    explicit FakeClock(LocalTime time = {0, 0, 0}) : times{time} {}

    void queueReadings(std::initializer_list<LocalTime> readings) { times.assign(readings); }
    void setTime(LocalTime time) { times.assign({time}); }
    // Moves the last queued time on by whole seconds, round the day.
    void advance(int seconds)
    {
        constexpr int SecondsPerDay = 24 * 60 * 60;
        const LocalTime last = times.back();
        const int second = ((last.hour * 60 + last.minute) * 60 + last.second + seconds) % SecondsPerDay;
        setTime({second / 3600, second / 60 % 60, second % 60});
    }
    [[nodiscard]] int readings() const { return readingCount; }

    LocalTime localTime() override
    {
        ++readingCount;
        const LocalTime time = times.front();
        if (times.size() > 1) {
            times.pop_front();
        }
        return time;
    }

private:
    std::deque<LocalTime> times;
    int readingCount = 0;
};

} // namespace tiktora::testing
