// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string_view>

namespace tiktora {

// What one of the program's pictures shows, in words, for a screen reader: a short name, and a
// description of who and what is in it.
struct PictureText {
    QString name;
    QString description;
};

// The words for the picture of that resource name ("credits.jpg"); empty for a picture without any.
[[nodiscard]] PictureText pictureTextFor(std::string_view image);

} // namespace tiktora
