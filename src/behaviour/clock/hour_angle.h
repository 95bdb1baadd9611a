// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tiktora {

// The hour hand's angle on the 12-hour dial: hour x 30 + minute / 60 x 30 in double precision,
// less 360 from noon on. The hour runs 0 to 23, the result 0 to 359.5 in steps of 0.5.
[[nodiscard]] double hourAngle(int hour, int minute);

} // namespace tiktora
