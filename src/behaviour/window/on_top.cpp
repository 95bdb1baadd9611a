// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/window/on_top.h"

namespace tiktora {

void writeOnTop(Form1& form, WindowFrame& frame, TruthValue value)
{
    frame.setKeepAbove(value != False);
    form.OnTop = value;
}

TruthValue readOnTop(const Form1& form)
{
    return form.OnTop;
}

} // namespace tiktora
