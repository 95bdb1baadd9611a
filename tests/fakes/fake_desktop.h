// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/session/session.h"
#include "fake_clock.h"
#include "fake_credits_window.h"
#include "fake_regional_text.h"
#include "fake_window_frame.h"

namespace tiktora::testing {

// A beep that is counted.
class FakeBeep final : public Beep {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// The whole desktop faked: a clock that the test sets, regional text, the window's frame, the beep
// and the credits windows.
struct FakeDesktop {
    explicit FakeDesktop(LocalTime time = {0, 0, 0}, RegionalSettings regional = RegionalSettings{})
        : clock(time),
          text(regional)
    {
    }

    // The session on a model the test has made, and set up as it likes, and on this desktop.
    [[nodiscard]] Session sessionOn(Form1& form)
    {
        return {form, {clock, text, frame, beep}, creditsWindows.factory()};
    }

    FakeClock clock;
    FakeRegionalText text;
    FakeWindowFrame frame;
    FakeBeep beep;
    FakeCreditsWindows creditsWindows;
};

} // namespace tiktora::testing
