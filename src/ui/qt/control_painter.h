#pragma once

#include "ui/controls.h"

#include <QPalette>
#include <QRectF>
#include <QString>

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

// Paints the windowless controls in their container's pixel coordinates, antialiased at their
// pixel widths, so they stay crisp on a scaled screen.
class ControlPainter final {
public:
    explicit ControlPainter(const QPalette& palette);

    [[nodiscard]] static bool isWindowless(const Control& control);
    [[nodiscard]] Appearance appearanceOf(const Control& control) const;
    // Every pixel that painting the control in this appearance may touch.
    [[nodiscard]] static QRect paintedBounds(const Control& control, const Appearance& appearance);
    void paint(QPainter& painter, const Control& control) const;

private:
    void paintLabel(QPainter& painter, const Label& label) const;
    void paintShape(QPainter& painter, const CircleShape& shape) const;
    static void paintLine(QPainter& painter, const Line& line);

    QPalette palette;
};

} // namespace tiktora
