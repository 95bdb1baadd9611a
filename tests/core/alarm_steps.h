// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarm/alarm_setting.h"
#include "alarm/ringing.h"

#include "fake_platform.h"

#include <gtest/gtest.h>

namespace tiktora::testing {

// Where the tests put the window before a ringing, in twips.
constexpr float HomeLeft = 45;
constexpr float HomeTop = 330;

// Arms the alarm and steps it from its start (12 o'clock) to the given hour (1 to 12) and minutes.
inline void armAt(Form1& form, Platform& platform, int hour, int minutes)
{
    clickCommand3(form, platform);
    for (int step = 0; step < hour; ++step) {
        clickCommand2(form, platform);
    }
    for (int step = 0; step < minutes; ++step) {
        clickCommand1(form, platform);
    }
}

// The main window armed for an alarm time, on a fake desktop with the window at home.
struct ArmedWindow {
    ArmedWindow(int hour, int minutes)
    {
        platform.left = HomeLeft;
        platform.top = HomeTop;
        armAt(form, platform, hour, minutes);
    }

    Form1 form;
    FakePlatform platform;
};

// The window back at home, both alarm labels transparent and ShakePhase at 0, so that the next ring
// step moves the window out: how every ringing leaves the window once it is over.
inline ::testing::AssertionResult inPlaceAndClear(const Form1& form, const FakePlatform& platform)
{
    if (platform.left != HomeLeft || platform.top != HomeTop) {
        return ::testing::AssertionFailure() << "the window is at (" << platform.left << ", " << platform.top
                                             << ") twips, not at (" << HomeLeft << ", " << HomeTop << ")";
    }
    if (form.Text5.opaque || form.Text6.opaque) {
        return ::testing::AssertionFailure()
               << "an alarm label is opaque (Text5 " << form.Text5.opaque << ", Text6 " << form.Text6.opaque << ")";
    }
    if (form.ShakePhase != 0) {
        return ::testing::AssertionFailure() << "ShakePhase is " << form.ShakePhase << ", not 0";
    }
    return ::testing::AssertionSuccess();
}

} // namespace tiktora::testing
