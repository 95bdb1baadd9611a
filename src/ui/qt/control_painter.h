// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls.h"

#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <string>
#include <unordered_map>
#include <variant>

class QPainter;

namespace tiktora {

// What a windowless control (label, circle shape or line) shows at the moment. When it differs from
// what was painted last, its container repaints the old and the new bounds and nothing else.
struct Appearance {
    bool visible = false;
    QRectF geometry; // a line's start and end as the rectangle's corners; a label's or shape's rectangle
    QString text;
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

    [[nodiscard]] Appearance appearanceOf(WindowlessControl control) const;
    // Every pixel that painting the control in this appearance may touch.
    [[nodiscard]] static QRect paintedBounds(WindowlessControl control, const Appearance& appearance);
    void paint(QPainter& painter, WindowlessControl control) const;

private:
    struct MeasuredCaption {
        std::string caption;
        QSizeF size;
    };

    // A label sized to its text grows and shrinks to the right of its fixed left edge.
    [[nodiscard]] QRectF labelRect(const Label& label) const;
    [[nodiscard]] Appearance labelAppearance(const Label& label) const;
    void paintLabel(QPainter& painter, const Label& label) const;
    void paintShape(QPainter& painter, const CircleShape& shape) const;
    static void paintLine(QPainter& painter, const Line& line);

    QPalette palette;
    // Measuring a caption shapes its text, which costs more than a whole tick: each label is
    // measured again only when its caption has changed.
    mutable std::unordered_map<const Label*, MeasuredCaption> measuredCaptions;
};

} // namespace tiktora
