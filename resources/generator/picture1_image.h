// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tiktora::images {

// The picture of the main window's off-screen picture box Picture1: a 7 x 7 black disc
// with yellow corners. At a scale above one, each of those pixels is scale x scale device
// pixels, and each device pixel takes the colour of the place its centre lies.
[[nodiscard]] QImage drawPicture1(int scale);

} // namespace tiktora::images
