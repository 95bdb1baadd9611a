// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/twips.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The kinds of control that make up the main window, as plain data. Positions and sizes are in
// twips (1/1440 inch) relative to the container's client area; line and outline widths are in
// pixels. The Qt layer renders these; the handlers read and write them.
namespace tiktora {

// A 16-bit truth value: true is -1 (all bits set), false is 0.
using TruthValue = std::int16_t;
constexpr TruthValue True = -1;
constexpr TruthValue False = 0;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour taken from the desktop's colour scheme at run time.
enum class SystemColour { ButtonFace, WindowText, ApplicationWorkspace };

using Colour = std::variant<Rgb, SystemColour>;

struct Font {
    std::string_view family;
    double points;
    bool bold;
};

struct TwipsRect {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

class Frame;

// What every control has: its name, the frame that holds it and whether it is shown.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string_view name;
    const Frame* const container; // nullptr: the control lies directly on the window
    bool visible;

protected:
    Control(std::string_view controlName, const Frame* parent, bool isVisible)
        : name(controlName),
          container(parent),
          visible(isVisible)
    {
    }
    ~Control() = default;
};

// A control that occupies a rectangle of its container and may take part in the tab order.
class BoxControl : public Control {
public:
    const TwipsRect box;
    const int tabIndex; // NoTabIndex for shapes, which carry none
    static constexpr int NoTabIndex = -1;

protected:
    BoxControl(std::string_view controlName, bool isVisible, const Frame* parent, TwipsRect rect, int tab)
        : Control(controlName, parent, isVisible),
          box(rect),
          tabIndex(tab)
    {
    }
};

// A push button in the graphical style: its face is filled with its face colour.
class Button final : public BoxControl {
public:
    Button(std::string_view controlName, const Frame* parent, TwipsRect rect, std::string text, Colour faceColour,
           std::optional<Font> ownFont, int tab)
        : BoxControl(controlName, true, parent, rect, tab),
          caption(std::move(text)),
          face(faceColour),
          font(ownFont)
    {
    }

    std::string caption;
    const Colour face;
    const std::optional<Font> font; // nullopt: the window's default font
};

enum class LabelAlignment { Left, Centre };

// Static text; transparent draws only the text, opaque fills the label with its back colour.
// An auto-sized label grows or shrinks to its text from its fixed left edge.
class Label final : public BoxControl {
public:
    struct Style {
        Colour back;
        Colour text;
        LabelAlignment alignment;
        std::optional<Font> font;
    };

    Label(std::string_view controlName, const Frame* parent, TwipsRect rect, std::string text, const Style& labelStyle,
          int tab)
        : BoxControl(controlName, true, parent, rect, tab),
          caption(std::move(text)),
          style(labelStyle)
    {
    }

    std::string caption;
    bool opaque = false;
    const Style style;
};

// A single-line text box; the main window's are hidden stores for numbers written as text.
class TextBox final : public BoxControl {
public:
    TextBox(std::string_view controlName, TwipsRect rect, std::string initialText, int tab)
        : BoxControl(controlName, false, nullptr, rect, tab),
          text(std::move(initialText))
    {
    }

    std::string text;
};

// A panel that contains its children, clips them to its rectangle and hides them with itself.
class Frame final : public BoxControl {
public:
    Frame(std::string_view controlName, TwipsRect rect, Colour backColour, int tab)
        : BoxControl(controlName, false, nullptr, rect, tab),
          back(backColour)
    {
    }

    const Colour back;
};

// A rectangle showing an image, sized to the image and its border.
class PictureBox final : public BoxControl {
public:
    // Standard: the toolkit's sunken border, 2 pixels on each side.
    enum class Border { None, Standard };

    PictureBox(std::string_view controlName, TwipsRect rect, std::string_view imageResource, int tab,
               Border pictureBorder)
        : BoxControl(controlName, true, nullptr, rect, tab),
          image(imageResource),
          border(pictureBorder)
    {
    }

    const std::string_view image;
    const Border border;
};

// A circle of diameter min(width, height) centred in its box, with an outline and an optional fill.
class CircleShape final : public BoxControl {
public:
    CircleShape(std::string_view controlName, TwipsRect rect, int outlinePixels, std::optional<Colour> fillColour)
        : BoxControl(controlName, true, nullptr, rect, NoTabIndex),
          outlineWidth(outlinePixels),
          fill(fillColour)
    {
    }

    const Colour outline = SystemColour::WindowText;
    const int outlineWidth;
    const std::optional<Colour> fill;
};

// A straight line from (x1, y1) to (x2, y2); the hands of the clock.
class Line final : public Control {
public:
    Line(std::string_view controlName, Rgb lineColour, int widthPixels, float endY)
        : Control(controlName, nullptr, false),
          y2(endY),
          colour(lineColour),
          width(widthPixels)
    {
    }

    static constexpr float PivotX = 3660;
    static constexpr float PivotY = 2380;

    const float x1 = PivotX;
    const float y1 = PivotY;
    float x2 = PivotX;
    float y2;
    const Rgb colour;
    const int width;
};

// Invisible; raises its timer event while enabled. When the events come is the host's business:
// the clock tick follows the wall-clock second.
class Timer : public Control {
public:
    Timer(std::string_view controlName, bool isEnabled) : Control(controlName, nullptr, false), enabled(isEnabled) {}

    bool enabled;
};

// A timer that raises its event every interval milliseconds while enabled.
class IntervalTimer final : public Timer {
public:
    IntervalTimer(std::string_view controlName, int intervalMilliseconds, bool isEnabled)
        : Timer(controlName, isEnabled),
          interval(intervalMilliseconds)
    {
    }

    const int interval;
};

// One control of whatever kind. Code that treats the kinds each in its own way visits it with one
// lambda per kind (Overloaded), so that a kind it forgets fails to compile.
using AnyControl = std::variant<const Button*, const Label*, const TextBox*, const Frame*, const PictureBox*,
                                const CircleShape*, const Line*, const Timer*>;

// The part that a control held in a variant of kinds shares with the other kinds: Control, or
// BoxControl where every kind is one.
template <class Base, class... Kinds> [[nodiscard]] const Base& baseOf(const std::variant<const Kinds*...>& control)
{
    return *std::visit([](const Base* base) { return base; }, control);
}

} // namespace tiktora
