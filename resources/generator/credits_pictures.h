// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tiktora::images {

// The credits window's picture, 579 x 321 pixels: two drawn figures on a green ground, each
// above a light-yellow panel naming its role on the team. At a scale above one, each of those
// pixels is scale x scale device pixels, drawn at the device resolution.
[[nodiscard]] QImage drawCreditsPicture(int scale);

// The credits window's second picture, 520 x 158 pixels: lines of thanks in bold white on dark
// blue. Scaled as above.
[[nodiscard]] QImage drawTeamPicture(int scale);

} // namespace tiktora::images
