// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/session/session.h"

#include "behaviour/alarm/alarm_rule.h"

#include "alarm_steps.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

using testing::FakeDesktop;
using Calls = std::vector<std::string>;

// A session on a fake desktop at 19:29:59, loaded, with the window at home.
class SessionTest : public ::testing::Test {
protected:
    // Loading is what records "keep above" as the first window call, and the first test checks
    // that.
    SessionTest()
    {
        desktop.frame.left = testing::HomeLeft;
        desktop.frame.top = testing::HomeTop;
        session.load();
    }

    Form1 form;
    FakeDesktop desktop{LocalTime{19, 29, 59}};
    // Declared after form and desktop so that both exist when the session is made from them.
    Session session = desktop.sessionOn(form);
};

TEST_F(SessionTest, LoadKeepsTheWindowAboveAndUnloadLetsItGo)
{
    EXPECT_EQ(desktop.frame.windowCalls, Calls{"keep above"});
    session.unload();
    EXPECT_EQ(desktop.frame.windowCalls, (Calls{"keep above", "stop keeping above"}));
}

// While disarmed, the minute and hour buttons leave both labels and the angle at zero.
TEST_F(SessionTest, AlarmRowButtonsDoNothingWhileTheRowIsHidden)
{
    session.clickCommand1();
    session.clickCommand2();
    EXPECT_EQ(form.Text5.caption, "0");
    EXPECT_EQ(form.Text6.caption, "0");
    EXPECT_EQ(form.AlarmAngle, 0.0F);
    EXPECT_FALSE(form.s3.visible);

    session.clickCommand3(); // "Alarm" shows the row
    // Once armed, the hour button moves the hour label to 1 and the minute button moves the minute
    // label to 1.
    session.clickCommand2();
    session.clickCommand1();
    EXPECT_EQ(form.Text5.caption, "1");
    EXPECT_EQ(form.Text6.caption, "1");

    session.clickCommand3(); // "Stop" hides it again
    session.clickCommand1();
    EXPECT_EQ(form.Text6.caption, "1");
}

// Command6 minimises the window. The two Command4 clicks together leave one credits window, whose
// calls are show and then bring to front.
TEST_F(SessionTest, EachButtonReachesItsOwnHandler)
{
    session.clickCommand6();
    EXPECT_EQ(desktop.frame.windowCalls.back(), "minimise");
    session.clickCommand4();
    session.clickCommand4();
    EXPECT_TRUE(session.credits().created());
    EXPECT_EQ(desktop.creditsWindows.made, 1);
    EXPECT_EQ(desktop.creditsWindows.last->calls, (Calls{"show", "bring to front"}));
    session.clickCommand3();
    EXPECT_TRUE(isArmed(form));
    EXPECT_EQ(desktop.beep.beeps, 1);
}

TEST_F(SessionTest, TickRingsAtTheAlarmTimeAndRingStepsShakeUntilTheNextMinute)
{
    testing::armAt(session, 7, 30);
    session.tick();
    EXPECT_FALSE(form.Timer1.enabled);
    EXPECT_EQ(form.caption.substr(form.caption.size() - 8), "19:29:59");

    // Moves from 19:29:59 to 19:30:00, the evening match for 7:30.
    desktop.clock.advance(1);
    session.tick();
    ASSERT_TRUE(form.Timer1.enabled);
    session.ringStep();
    EXPECT_EQ(desktop.frame.left, testing::HomeLeft + 20);

    // 19:31:00 is past the alarm minute, so the tick stops the ringing and the window must be back
    // home.
    desktop.clock.advance(60);
    session.tick();
    EXPECT_FALSE(form.Timer1.enabled);
    EXPECT_TRUE(testing::inPlaceAndClear(form, desktop.frame));
}

} // namespace
} // namespace tiktora
