// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/picture_texts.h"

#include <array>
#include <utility>

namespace tiktora {

PictureText pictureTextFor(std::string_view image)
{
    // The main window's picture box lies far beyond the window's right edge: nobody sees its
    // picture, so it is named for what it shows on the window, nothing.
    const std::array<std::pair<std::string_view, PictureText>, 3> texts{{
        {"picture1.bmp",
         {QStringLiteral("Empty picture"), QStringLiteral("Shows nothing: it lies beyond the window's edge.")}},
        {"credits.jpg",
         {QStringLiteral("The team"),
          QStringLiteral("Two drawn portraits on a green ground, each above its caption. On the left, a person "
                         "in a beret: \u201cРъководител на екипа и художник\u201d, team leader and artist. On the "
                         "right, a person with headphones: \u201cПрограмист и звуков дизайн\u201d, programmer and "
                         "sound design.")}},
        {"team.jpg",
         {QStringLiteral("Thanks"),
          QStringLiteral("White lines on dark blue: \u201cТиктора — настолен часовник с будилник. Рисунки, "
                         "програма и звуци: творческият колектив. Благодарим на всички, които изпробваха "
                         "първите версии и ни изпратиха своите идеи! Приятно и точно време!\u201d")}},
    }};
    for (const auto& [name, text] : texts) {
        if (name == image) {
            return text;
        }
    }
    return {};
}

} // namespace tiktora
