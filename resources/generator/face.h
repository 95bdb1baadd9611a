// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tiktora::images {

// The main window's picture: a flat-colour mantel clock, 529 x 369 pixels, with its dial
// painted where the window's dial circle and hour dots lie. At a scale above one, each of those
// pixels is scale x scale device pixels and every edge is drawn at the device resolution.
[[nodiscard]] QImage drawFace(int scale);

} // namespace tiktora::images
