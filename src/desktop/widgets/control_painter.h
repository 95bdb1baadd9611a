// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"

#include <QPalette>
#include <QRectF>
#include <string>
#include <variant>

class QPainter;

namespace tiktora {

// What a windowless control (label, circle shape or line) shows at the moment. When it differs from
// what was painted last, its container repaints the old and the new bounds and nothing else.
struct Appearance {
    bool visible = false;
    QRectF geometry; // a line's start and end as the rectangle's corners; a label's or shape's rectangle
    std::string text;
    bool opaque = false;
    friend bool operator==(const Appearance&, const Appearance&) = default;
};

// A control that has no widget of its own: its container paints it.
using WindowlessControl = std::variant<const Label*, const CircleShape*, const Line*>;

// Paints the windowless controls in their container's pixel coordinates, antialiased at their
// pixel widths, so they stay crisp on a scaled screen.
class ControlPainter final {
public:
    explicit ControlPainter(QPalette palette);

    // What the control shows now. A label keeps the size measured for the appearance it had
    // before while its caption stays the same: measuring a caption shapes its text, which costs
    // more than a whole tick.
    [[nodiscard]] Appearance appearanceOf(WindowlessControl control, const Appearance& before = {}) const;
    // Every pixel that painting the control in this appearance may touch.
    [[nodiscard]] static QRect paintedBounds(WindowlessControl control, const Appearance& appearance);
    // Paints the control as it appears, in its own pens, colours and font.
    void paint(QPainter& painter, WindowlessControl control, const Appearance& appearance) const;

private:
    // A label sized to its text grows and shrinks to the right of its fixed left edge.
    [[nodiscard]] static Appearance labelAppearance(const Label& label, const Appearance& before);
    void paintLabel(QPainter& painter, const Label& label, const Appearance& appearance) const;
    void paintShape(QPainter& painter, const CircleShape& shape, const QRectF& circle) const;
    static void paintLine(QPainter& painter, const Line& line, const QRectF& ends);

    QPalette palette;
};

} // namespace tiktora
