// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/credits/form2.h"

namespace tiktora {

namespace {
constexpr std::size_t TitleIndent = 70;
} // namespace

// Picture2 is declared first, so it is built first; its top of 5280 lies below ClientHeight 4845,
// while Picture1 spans the client width.
Form2::Form2()
    : caption(std::string(TitleIndent, ' ') + "Творчески колектив"),
      Picture2("Picture2", {480, 5280, 7860, 2430}, "team.jpg", 1, PictureBox::Border::Standard),
      Picture1("Picture1", {0, 0, 8745, 4875}, "credits.jpg", 0, PictureBox::Border::Standard)
{
}

} // namespace tiktora
