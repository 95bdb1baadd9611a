// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"

#include <QColor>
#include <QPalette>

namespace tiktora {

// An RGB colour as it is, a system colour from the desktop's palette.
[[nodiscard]] QColor toQColor(const Colour& colour, const QPalette& palette);

} // namespace tiktora
