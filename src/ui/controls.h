// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The kinds of control that make up the main window, as plain data. Positions and sizes are in
// twips (1/1440 inch) relative to the container's client area; line and outline widths are in
// pixels. The Qt layer renders these; the handlers read and write them.
namespace tiktora {

using Twips = float;

constexpr int TwipsPerPixel = 15;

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
    int charset;
};

constexpr int CyrillicCharset = 204;

enum class ControlKind { Button, Label, TextBox, Frame, PictureBox, CircleShape, Line, Timer };

struct TwipsRect {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

class Frame;

// What every control has: its name, its kind and its place in the window's control list
// (1 is on top and takes the click where controls overlap).
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string_view name;
    const ControlKind kind;
    const int listPlace;
    bool visible;

protected:
    Control(std::string_view controlName, ControlKind controlKind, int place, bool isVisible)
        : name(controlName),
          kind(controlKind),
          listPlace(place),
          visible(isVisible)
    {
    }
};

// A control that occupies a rectangle of its container and may take part in the tab order.
class BoxControl : public Control {
public:
    const Frame* const container; // nullptr: the control lies directly on the window
    const TwipsRect box;
    const int tabIndex; // NoTabIndex for shapes, which carry none
    static constexpr int NoTabIndex = -1;

protected:
    BoxControl(std::string_view controlName, ControlKind controlKind, int place, bool isVisible, const Frame* parent,
               TwipsRect rect, int tab)
        : Control(controlName, controlKind, place, isVisible),
          container(parent),
          box(rect),
          tabIndex(tab)
    {
    }
};

// A push button in the graphical style: its face is filled with its face colour.
class Button final : public BoxControl {
public:
    Button(std::string_view controlName, int place, const Frame* parent, TwipsRect rect, std::string text,
           Colour faceColour, std::optional<Font> ownFont, int tab)
        : BoxControl(controlName, ControlKind::Button, place, true, parent, rect, tab),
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

    Label(std::string_view controlName, int place, const Frame* parent, TwipsRect rect, std::string text,
          const Style& labelStyle, int tab)
        : BoxControl(controlName, ControlKind::Label, place, true, parent, rect, tab),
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
    TextBox(std::string_view controlName, int place, TwipsRect rect, std::string initialText, int tab)
        : BoxControl(controlName, ControlKind::TextBox, place, false, nullptr, rect, tab),
          text(std::move(initialText))
    {
    }

    std::string text;
};

// A panel that contains its children, clips them to its rectangle and hides them with itself.
class Frame final : public BoxControl {
public:
    Frame(std::string_view controlName, int place, TwipsRect rect, Colour backColour, int tab)
        : BoxControl(controlName, ControlKind::Frame, place, false, nullptr, rect, tab),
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

    PictureBox(std::string_view controlName, int place, TwipsRect rect, std::string_view imageResource, int tab,
               Border pictureBorder)
        : BoxControl(controlName, ControlKind::PictureBox, place, true, nullptr, rect, tab),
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
    CircleShape(std::string_view controlName, int place, TwipsRect rect, int outlinePixels,
                std::optional<Colour> fillColour)
        : BoxControl(controlName, ControlKind::CircleShape, place, true, nullptr, rect, NoTabIndex),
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
    Line(std::string_view controlName, int place, Rgb lineColour, int widthPixels, float endY)
        : Control(controlName, ControlKind::Line, place, false),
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

class Timer final : public Control {
public:
    Timer(std::string_view controlName, int place, int intervalMilliseconds, bool isEnabled)
        : Control(controlName, ControlKind::Timer, place, false),
          interval(intervalMilliseconds),
          enabled(isEnabled)
    {
    }

    const int interval;
    bool enabled;
};

} // namespace tiktora
