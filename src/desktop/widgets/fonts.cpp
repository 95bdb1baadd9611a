// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/fonts.h"

#include <QApplication>

namespace tiktora {

// Whenever a font asks for one of these two family names, Qt also tries the substitute family, so
// the substitutions must be in place before those fonts are resolved.
void substituteFontFamilies()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont defaultWindowFont()
{
    // Keeps every attribute of the application font except its size.
    QFont font = QApplication::font();
    font.setPointSizeF(DefaultFontPoints);
    return font;
}

QFont toQFont(const std::optional<Font>& font)
{
    // A control with no font of its own gets the default window font. Otherwise the family is
    // decoded from UTF-8 with an explicit length, and only size and boldness are set.
    if (!font) {
        return defaultWindowFont();
    }
    QFont qfont(QString::fromUtf8(font->family.data(), static_cast<qsizetype>(font->family.size())));
    qfont.setPointSizeF(font->points);
    qfont.setBold(font->bold);
    return qfont;
}

} // namespace tiktora
