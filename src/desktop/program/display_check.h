// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace tiktora {

// Chooses the X11 platform unless the user has chosen one: a Wayland client cannot keep itself on
// top, bring itself back or move itself, so on Wayland the clock runs through XWayland.
void chooseWindowingPlatform();

// Why the clock cannot open its window on the X display it is about to use, or nothing when it can.
[[nodiscard]] std::optional<std::string> displayProblem();

} // namespace tiktora
