// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/clock/tick.h"

#include "alarm_steps.h"
#include "fake_desktop.h"
#include "zone_clock.h"

#include <gtest/gtest.h>

namespace tiktora {
namespace {

using testing::armAt;
using testing::FakeDesktop;
using testing::PinnedZone;

// A change of a zone's clocks: the instant it happens, the local time just before and at it, and two
// alarms: one on a local minute that the change skips or repeats, and one on an ordinary minute near it.
struct ZoneChange {
    const char* name;
    const char* zone;
    std::time_t instant; // seconds since 1970 (UTC)
    const char* lastSecondBefore;
    const char* hourAngleBefore;
    const char* firstSecondAfter;
    const char* hourAngleAfter;
    int affectedHour;
    int affectedMinutes;
    int affectedRingings; // 0 for a skipped minute, 2 for a repeated one
    int ordinaryHour;
    int ordinaryMinutes;
};

class DaylightSavingTest : public ::testing::TestWithParam<ZoneChange> {
protected:
    // How many times the alarm starts ringing from two hours before the change to two hours after it,
    // ticking every second.
    static int ringingsAround(const ZoneChange& change, int hour, int minutes)
    {
        Form1 form;
        FakeDesktop desktop;
        armAt(form, desktop, hour, minutes);
        constexpr std::time_t TwoHours = std::time_t{2} * 60 * 60;
        int ringings = 0;
        for (std::time_t now = change.instant - TwoHours; now < change.instant + TwoHours; ++now) {
            const bool wasRinging = form.Timer1.enabled;
            desktop.clock.setTime(PinnedZone::localTimeAt(now));
            desktop.sessionOn(form).tick();
            ringings += form.Timer1.enabled && !wasRinging ? 1 : 0;
        }
        return ringings;
    }

    PinnedZone zone{GetParam().zone};
};

TEST_P(DaylightSavingTest, HandsAndTitleFollowTheLocalTime)
{
    const ZoneChange& change = GetParam();
    Form1 form;
    FakeDesktop desktop(PinnedZone::localTimeAt(change.instant - 1));
    desktop.sessionOn(form).tick();
    EXPECT_EQ(form.caption.substr(TitlePrefix.size()), change.lastSecondBefore);
    EXPECT_EQ(form.Text3.text, change.hourAngleBefore);

    desktop.clock.setTime(PinnedZone::localTimeAt(change.instant));
    desktop.sessionOn(form).tick();
    EXPECT_EQ(form.caption.substr(TitlePrefix.size()), change.firstSecondAfter);
    EXPECT_EQ(form.Text3.text, change.hourAngleAfter);
}

TEST_P(DaylightSavingTest, RingsInEachMatchingLocalMinuteThatOccurs)
{
    const ZoneChange& change = GetParam();
    EXPECT_EQ(ringingsAround(change, change.affectedHour, change.affectedMinutes), change.affectedRingings);
    EXPECT_EQ(ringingsAround(change, change.ordinaryHour, change.ordinaryMinutes), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DaylightSavingTest,
    ::testing::Values(
        // 03:00 becomes 04:00: 03:30 never comes.
        ZoneChange{"SofiaSpring", "Europe/Sofia", 1774746000, "02:59:59", "89.5", "04:00:00", "120", 3, 30, 0, 5, 15},
        // 04:00 becomes 03:00: 03:30 comes twice.
        ZoneChange{"SofiaAutumn", "Europe/Sofia", 1792890000, "03:59:59", "119.5", "03:00:00", "90", 3, 30, 2, 2, 15},
        ZoneChange{"NewYorkSpring", "America/New_York", 1772953200, "01:59:59", "59.5", "03:00:00", "90", 2, 30, 0, 3,
                   30},
        ZoneChange{"NewYorkAutumn", "America/New_York", 1793512800, "01:59:59", "59.5", "01:00:00", "30", 1, 30, 2, 12,
                   30},
        // A change of half an hour: 02:00 becomes 02:30, and in autumn 02:00 becomes 01:30.
        ZoneChange{"LordHoweSpring", "Australia/Lord_Howe", 1791041400, "01:59:59", "59.5", "02:30:00", "75", 2, 15, 0,
                   2, 45},
        ZoneChange{"LordHoweAutumn", "Australia/Lord_Howe", 1775314800, "01:59:59", "59.5", "01:30:00", "45", 1, 45, 2,
                   1, 15}),
    [](const ::testing::TestParamInfo<ZoneChange>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiktora
