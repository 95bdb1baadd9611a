// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string_view>

namespace tiktora {

// The program's own pictures and icons, read from its resources by name in the format that the name
// gives. Left to guess, Qt offers each file to every image plugin in turn and so loads them all.
[[nodiscard]] QPixmap readPicture(std::string_view name);
// A picture of at most 256 colours, kept with a colour table: every colour exactly, in a quarter of
// the memory of a true-colour picture.
[[nodiscard]] QImage readFewColourPicture(std::string_view name);
// The window icon of that name, in each of its sizes: NAME-32.png and NAME-16.png.
[[nodiscard]] QIcon readIcon(std::string_view name);

} // namespace tiktora
