// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tiktora {

// A local time of day as the system clock gives it.
struct LocalTime {
    int hour;   // 0 to 23
    int minute; // 0 to 59
    int second; // 0 to 59
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The system's wall clock, read afresh at each question: the user may set it, or the zone may change.
class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual LocalTime localTime() = 0;
};

} // namespace tiktora
