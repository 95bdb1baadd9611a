// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session.h"

#include "alarm/alarm_rule.h"

#include "alarm_steps.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace tiktora {
namespace {

using testing::FakeDesktop;
using Calls = std::vector<std::string>;

// A credits window that counts how often it is shown.
class CountingCreditsWindow final : public CreditsWindow {
public:
    explicit CountingCreditsWindow(int& shownCount) : shows(shownCount) {}
    bool loaded() override { return false; }
    void show() override { ++shows; }
    void bringToFront() override {}
    float outerWidth() override { return 8835; }
    float screenWidth() override { return 15360; }
    void setLeft(float /*twips*/) override {}
    void setTop(float /*twips*/) override {}

private:
    int& shows;
};

// A session on a fake desktop at 19:29:59, loaded, with the window at home.
class SessionTest : public ::testing::Test {
protected:
    SessionTest()
    {
        desktop.frame.left = testing::HomeLeft;
        desktop.frame.top = testing::HomeTop;
        session.load();
    }

    FakeDesktop desktop{LocalTime{19, 29, 59}};
    int creditsShown = 0;
    Session session{desktop.seams(), [this] { return std::make_unique<CountingCreditsWindow>(creditsShown); }};
    const Form1& form = session.model();
};

TEST_F(SessionTest, LoadKeepsTheWindowAboveAndUnloadLetsItGo)
{
    EXPECT_EQ(desktop.frame.windowCalls, Calls{"keep above"});
    session.unload();
    EXPECT_EQ(desktop.frame.windowCalls, (Calls{"keep above", "stop keeping above"}));
}

TEST_F(SessionTest, AlarmRowButtonsDoNothingWhileTheRowIsHidden)
{
    session.clickCommand1();
    session.clickCommand2();
    EXPECT_EQ(form.Text5.caption, "0");
    EXPECT_EQ(form.Text6.caption, "0");
    EXPECT_EQ(form.AlarmAngle, 0.0F);
    EXPECT_FALSE(form.s3.visible);

    session.clickCommand3(); // "Alarm" shows the row
    session.clickCommand2();
    session.clickCommand1();
    EXPECT_EQ(form.Text5.caption, "1");
    EXPECT_EQ(form.Text6.caption, "1");

    session.clickCommand3(); // "Stop" hides it again
    session.clickCommand1();
    EXPECT_EQ(form.Text6.caption, "1");
}

TEST_F(SessionTest, EachButtonReachesItsOwnHandler)
{
    session.clickCommand6();
    EXPECT_EQ(desktop.frame.windowCalls.back(), "minimise");
    session.clickCommand4();
    session.clickCommand4();
    EXPECT_EQ(creditsShown, 2);
    EXPECT_TRUE(session.credits().created());
    session.clickCommand3();
    EXPECT_TRUE(isArmed(form));
    EXPECT_EQ(desktop.beep.beeps, 1);
}

TEST_F(SessionTest, TickRingsAtTheAlarmTimeAndRingStepsShakeUntilTheNextMinute)
{
    session.clickCommand3();
    for (int hour = 0; hour < 7; ++hour) {
        session.clickCommand2();
    }
    for (int minute = 0; minute < 30; ++minute) {
        session.clickCommand1();
    }
    session.tick();
    EXPECT_FALSE(form.Timer1.enabled);
    EXPECT_EQ(form.caption.substr(form.caption.size() - 8), "19:29:59");

    desktop.clock.advance(1);
    session.tick();
    ASSERT_TRUE(form.Timer1.enabled);
    session.ringStep();
    EXPECT_EQ(desktop.frame.left, testing::HomeLeft + 20);

    desktop.clock.advance(60);
    session.tick();
    EXPECT_FALSE(form.Timer1.enabled);
    EXPECT_TRUE(testing::inPlaceAndClear(form, desktop.frame));
}

} // namespace
} // namespace tiktora
