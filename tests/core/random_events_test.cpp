// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/hour_angle.h"
#include "behaviour/credits/credits.h"
#include "behaviour/session/session.h"

#include "alarm_steps.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace tiktora {
namespace {

using testing::FakeDesktop;

// A full run is 20 seeds of 5000 events each, which is 100000 events.
constexpr int SecondsInADay = 24 * 60 * 60;
constexpr int Seeds = 20;
constexpr int EventsPerSeed = 5000;

// step draws an integer from 0 to 8 and casts it to this enum, so the order of these nine values
// and that range must change together.
enum class Event { AlarmMinutes, AlarmHour, AlarmButton, Credits, Minimise, Tick, ClockJump, RingStep, CloseCredits };

// The whole program without a desktop, its session driven by one random event after another from a seed.
class RandomRun {
public:
    // Puts the window at home and loads the session before any event, so the first check already
    // sees a loaded session.
    explicit RandomRun(unsigned seed) : random(seed)
    {
        desktop.frame.left = testing::HomeLeft;
        desktop.frame.top = testing::HomeTop;
        session.load();
    }

    void step()
    {
        event = static_cast<Event>(std::uniform_int_distribution<int>(0, 8)(random));
        switch (event) {
        case Event::AlarmMinutes:
            session.clickCommand1();
            break;
        case Event::AlarmHour:
            session.clickCommand2();
            break;
        case Event::AlarmButton:
            session.clickCommand3();
            break;
        case Event::Credits:
            session.clickCommand4();
            break;
        case Event::Minimise:
            session.clickCommand6();
            break;
        case Event::Tick:
            // An ordinary tick moves on one second, and 86399 wraps to 0.
            tickAt((secondOfDay + 1) % SecondsInADay);
            break;
        case Event::ClockJump:
            tickAt(jumpTarget());
            break;
        case Event::RingStep:
            if (form.Timer1.enabled) { // the ring timer runs only while Timer1 is on
                session.ringStep();
                ++ringSteps;
            }
            break;
        case Event::CloseCredits:
            if (desktop.creditsWindows.last != nullptr) {
                desktop.creditsWindows.last->shown = false;
            }
            break;
        }
    }

    // Every rule that must hold between events; an empty string when all hold.
    [[nodiscard]] std::string broken() const
    {
        // The hour label uses half a degree per minute on a 12-hour dial: 7:30 gives 7 × 30 + 30 ×
        // 0.5 = 225, and hour 12 counts as 0 through % 12. The comparison is done in float because
        // AlarmAngle is a float.
        const int hour = std::stoi(form.Text5.caption);
        const int minutes = std::stoi(form.Text6.caption);
        if (form.AlarmAngle != static_cast<float>(std::fmod(hour % 12 * 30 + minutes * 0.5, 360))) {
            return "AlarmAngle " + std::to_string(form.AlarmAngle) + " disagrees with the labels " + form.Text5.caption
                   + ":" + form.Text6.caption;
        }
        if (hour > 12 || minutes > 59) {
            return "labels beyond the dial: " + form.Text5.caption + ":" + form.Text6.caption;
        }
        if (form.Timer1.enabled && !form.Frame1.visible) {
            return "ringing while disarmed";
        }
        // Clicks between ticks change the alarm without touching Timer1, so the match is only
        // checked right after a tick or a jump.
        if (event == Event::Tick || event == Event::ClockJump) {
            const bool matching = static_cast<float>(lastHourAngle) == form.AlarmAngle && form.Frame1.visible;
            if (form.Timer1.enabled != matching) {
                return "after a tick, ringing is " + std::to_string(form.Timer1.enabled) + " while matching is "
                       + std::to_string(matching);
            }
        }
        // Whenever nothing is ringing, the window must be back in place and the labels clear,
        // however the last ringing ended.
        if (!form.Timer1.enabled) {
            if (const ::testing::AssertionResult clear = testing::inPlaceAndClear(form, desktop.frame); !clear) {
                return std::string("not ringing, yet ") + clear.message();
            }
        }
        // Repeated Credits clicks must reuse one window.
        if (desktop.creditsWindows.made > 1) {
            return "more than one credits window";
        }
        return {};
    }

    [[nodiscard]] int ringStepsTaken() const { return ringSteps; }

private:
    // Half the jumps land somewhere in the day, half in a minute the alarm shows, so ringings start,
    // go on and end often.
    int jumpTarget()
    {
        if (std::bernoulli_distribution(0.5)(random)) {
            return std::uniform_int_distribution<int>(0, SecondsInADay - 1)(random);
        }
        // AlarmAngle × 2 gives the minute of the 12-hour dial, so 225 gives minute 450, which is
        // 7:30. Adding 0 or 43200 seconds picks the morning or evening occurrence, and a random
        // second lands anywhere in that minute.
        const int alarmMinute = static_cast<int>(form.AlarmAngle * 2);
        const int halfDay = std::uniform_int_distribution<int>(0, 1)(random) * SecondsInADay / 2;
        return halfDay + alarmMinute * 60 + std::uniform_int_distribution<int>(0, 59)(random);
    }

    void tickAt(int second)
    {
        secondOfDay = second;
        const LocalTime time{second / 3600, second / 60 % 60, second % 60};
        // The tick's hour angle is kept so that broken can compare it with AlarmAngle.
        lastHourAngle = hourAngle(time.hour, time.minute);
        desktop.clock.setTime(time);
        session.tick();
    }

    std::mt19937 random;
    Form1 form;
    FakeDesktop desktop;
    // Members are built in declaration order, so form and desktop exist before the session is made
    // from them.
    Session session = desktop.sessionOn(form);
    // Starts as Tick only so that broken has a defined event before the first step.
    Event event = Event::Tick;
    int secondOfDay = 0;
    double lastHourAngle = 0;
    int ringSteps = 0;
};

// Set TIKTORA_SEED to replay one seed.
std::vector<unsigned> seedsToRun()
{
    // A set variable replaces the whole seed list with one seed; std::stoul throws on text that is
    // not a number.
    if (const char* seed = std::getenv("TIKTORA_SEED")) {
        return {static_cast<unsigned>(std::stoul(seed))};
    }
    std::vector<unsigned> seeds;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

TEST(RandomEvents, KeepEveryRuleAfterEveryEvent)
{
    int events = 0;
    int ringSteps = 0;
    for (const unsigned seed : seedsToRun()) {
        RandomRun run(seed);
        for (int index = 0; index < EventsPerSeed; ++index) {
            run.step();
            ++events;
            const std::string rule = run.broken();
            // The message names the seed so the failing run can be replayed alone.
            ASSERT_TRUE(rule.empty()) << rule << " after event " << index << " of seed " << seed
                                      << " (replay with TIKTORA_SEED=" << seed << ")";
        }
        ringSteps += run.ringStepsTaken();
    }
    std::printf("%d random events tried, %d of them ring steps\n", events, ringSteps);
    // The runs must have rung a good deal, or the rules about ringing went untried.
    EXPECT_GT(ringSteps, events / 100);
}

} // namespace
} // namespace tiktora
