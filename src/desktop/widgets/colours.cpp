// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/colours.h"

namespace tiktora {

namespace {

QPalette::ColorRole roleOf(SystemColour colour)
{
    switch (colour) {
    case SystemColour::ButtonFace:
        return QPalette::Button;
    case SystemColour::WindowText:
        return QPalette::WindowText;
    case SystemColour::ApplicationWorkspace:
        return QPalette::Dark; // what Qt's own workspace (QMdiArea) fills its background with
    }
    return QPalette::Window;
}

} // namespace

QColor toQColor(const Colour& colour, const QPalette& palette)
{
    if (const auto* rgb = std::get_if<Rgb>(&colour)) {
        return {rgb->red, rgb->green, rgb->blue};
    }
    return palette.color(roleOf(std::get<SystemColour>(colour)));
}

} // namespace tiktora
