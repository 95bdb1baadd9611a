// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/wall_clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tiktora::testing {

// Pins the process's time zone (TZ) for its lifetime and turns instants into local times of day by
// the system's zone rules, as the desktop's clock does.
class PinnedZone {
public:
    explicit PinnedZone(const char* zone)
    {
        if (const char* previous = std::getenv("TZ")) {
            saved = previous;
        }
        setenv("TZ", zone, 1);
        tzset();
    }

    ~PinnedZone()
    {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    PinnedZone(const PinnedZone&) = delete;
    PinnedZone& operator=(const PinnedZone&) = delete;

    [[nodiscard]] static LocalTime localTimeAt(std::time_t instant)
    {
        std::tm local{};
        localtime_r(&instant, &local);
        return {local.tm_hour, local.tm_min, local.tm_sec};
    }

private:
    std::optional<std::string> saved;
};

} // namespace tiktora::testing
