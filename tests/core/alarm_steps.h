// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/session/session.h"

#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace tiktora::testing {

// Where the tests put the window before a ringing, in twips.
constexpr float HomeLeft = 45;
constexpr float HomeTop = 330;

// Arms the alarm and steps it from its start (12 o'clock) to the given hour (1 to 12) and minutes,
// clicking "Alarm", then "Alarm hour" and "Alarm minutes" as often as it takes.
inline void armAt(Session& session, int hour, int minutes)
{
    session.clickCommand3();
    for (int step = 0; step < hour; ++step) {
        session.clickCommand2();
    }
    for (int step = 0; step < minutes; ++step) {
        session.clickCommand1();
    }
}

inline void armAt(Form1& form, FakeDesktop& desktop, int hour, int minutes)
{
    Session session = desktop.sessionOn(form);
    armAt(session, hour, minutes);
}

// The main window armed for an alarm time, on a fake desktop with the window at home.
struct ArmedWindow {
    ArmedWindow(int hour, int minutes)
    {
        desktop.frame.left = HomeLeft;
        desktop.frame.top = HomeTop;
        armAt(form, desktop, hour, minutes);
    }

    Form1 form;
    FakeDesktop desktop;
};

// The window back at home, both alarm labels transparent and ShakePhase at 0, so that the next ring
// step moves the window out: how every ringing leaves the window once it is over.
inline ::testing::AssertionResult inPlaceAndClear(const Form1& form, const FakeWindowFrame& frame)
{
    if (frame.left != HomeLeft || frame.top != HomeTop) {
        return ::testing::AssertionFailure() << "the window is at (" << frame.left << ", " << frame.top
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
