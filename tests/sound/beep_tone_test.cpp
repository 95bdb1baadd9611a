// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sound/beep_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tiktora {
namespace {

// 100 ms at 48 kHz is 4800 samples; 880 Hz is 88 periods in that time, so the wave changes sign
// 175 times between its first and its last sample; half of full scale is 16,383. Silence follows up
// to three cycles of 2048 samples, 6144 samples, so that PipeWire plays all of the tone.
TEST(BeepTone, IsA100MillisecondTone880HertzAtHalfOfFullScaleWithSoftEdgesThenSilenceToWholeCycles)
{
    const std::vector<std::int16_t> samples = beepTone();
    ASSERT_EQ(samples.size(), 6144U);
    EXPECT_TRUE(std::all_of(samples.begin() + 4800, samples.end(), [](std::int16_t s) { return s == 0; }));
    const std::vector<std::int16_t> tone(samples.begin(), samples.begin() + 4800);

    std::size_t signChanges = 0;
    for (std::size_t i = 1; i < tone.size(); ++i) {
        signChanges += (tone[i - 1] < 0) != (tone[i] < 0) ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(signChanges), 175, 2);

    const auto loudest = std::ranges::max(tone, {}, [](std::int16_t s) { return std::abs(s); });
    EXPECT_NEAR(std::abs(loudest), 16383, 20);

    // The fade in and out: within the first and last millisecond (48 samples) the wave stays
    // under a tenth of its height, so the tone starts and ends without a click.
    for (std::size_t i = 0; i < 48; ++i) {
        EXPECT_LT(std::abs(tone[i]), 1640) << "sample " << i;
        EXPECT_LT(std::abs(tone[tone.size() - 1 - i]), 1640) << "sample " << tone.size() - 1 - i;
    }
}

} // namespace
} // namespace tiktora
