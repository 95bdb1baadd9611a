// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

namespace tiktora::images {

// The main window's icon at size x size pixels: a round clock face, white with a black rim,
// black hour and minute hands and a red second hand, transparent outside the circle.
// Drawn in the sixteen icon colours only.
[[nodiscard]] QImage drawClockIcon(int size);

// The same clock icon as a scalable SVG document on its 32-unit design grid.
[[nodiscard]] QByteArray clockIconSvg();

// The credits window's icon at size x size pixels: a yellow warning triangle with a black
// exclamation mark, transparent around it. Drawn in the sixteen icon colours only.
[[nodiscard]] QImage drawWarningIcon(int size);

} // namespace tiktora::images
