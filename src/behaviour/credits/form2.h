// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"

#include <array>
#include <string>

namespace tiktora {

// The credits window as laid out: a fixed window showing one picture over its whole client area,
// and a second picture below the client area's bottom edge, never seen. Nothing in it changes.
class Form2 {
public:
    Form2();
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    static constexpr Twips ClientWidth = 8745;
    static constexpr Twips ClientHeight = 4845;

    // 70 spaces, then "Творчески колектив" ("creative team").
    const std::string caption;
    const Rgb back{255, 128, 0};
    const Font font{"Arial", 12, false};
    const std::string_view icon = "warning";

    // In list order: the earlier one is on top.
    PictureBox Picture2;
    PictureBox Picture1;
};

} // namespace tiktora
