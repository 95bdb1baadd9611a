// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"
#include "behaviour/seams/window_frame.h"

namespace tiktora {

// The main window's OnTop property. Writing it puts the window into the always-on-top band (any
// non-zero value) or takes it out (0), then stores the value as written, whatever the window frame did.
void writeOnTop(Form1& form, WindowFrame& frame, TruthValue value);

// The value last written; asks nothing of the window frame.
[[nodiscard]] TruthValue readOnTop(const Form1& form);

} // namespace tiktora
