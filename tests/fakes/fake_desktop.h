// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/session.h"
#include "fake_clock.h"
#include "fake_regional_text.h"
#include "fake_window_frame.h"

namespace tiktora::testing {

// A beep that is counted.
class FakeBeep final : public Beep {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// The whole desktop faked: a clock that the test sets, regional text, the window's frame and the beep.
struct FakeDesktop {
    explicit FakeDesktop(LocalTime time = {0, 0, 0}, RegionalSettings regional = RegionalSettings{})
        : clock(time),
          text(regional)
    {
    }

    [[nodiscard]] Desktop seams() { return {clock, text, frame, beep}; }

    FakeClock clock;
    FakeRegionalText text;
    FakeWindowFrame frame;
    FakeBeep beep;
};

} // namespace tiktora::testing
