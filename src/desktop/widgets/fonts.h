// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"

#include <QFont>
#include <optional>

namespace tiktora {

// Points of the window's default font: the desktop's user-interface font at this size.
constexpr double DefaultFontPoints = 8.25;

// Makes "MS Sans Serif" and "Arial" resolve to installed fonts that cover Cyrillic.
void substituteFontFamilies();

// The window's default font: the desktop's user-interface family at the default size.
[[nodiscard]] QFont defaultWindowFont();

// A control's own font, or the window's default where it has none.
[[nodiscard]] QFont toQFont(const std::optional<Font>& font);

} // namespace tiktora
