// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls.h"

#include <array>
#include <cstdint>
#include <string>

namespace tiktora {

// The main window as the handlers see it: its own properties, its 47 controls under their names,
// and its three window-level variables. It is created once, exactly as laid out, and never rebuilt.
class Form1 {
public:
    Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    static constexpr int ControlCount = 47;
    static constexpr Twips ClientWidth = 7845;
    static constexpr Twips ClientHeight = 5295;
    // The client area's place on the screen at start, which puts the outer frame at the top-left corner.
    static constexpr Twips InitialClientLeft = 45;
    static constexpr Twips InitialClientTop = 330;

    std::string caption = "Tiktora";
    const Colour back = SystemColour::ApplicationWorkspace;

    // Window-level variables; all zero when the window is created.
    float AlarmAngle = 0;
    std::int16_t ShakePhase = 0;
    TruthValue OnTop = False;

    // The controls, in the window's control list order: the earlier one is on top.
    Button Command6;
    Button Command4;
    Timer Timer1;
    Button Command3;
    Frame Frame1;
    Button Command2;
    Button Command1;
    Label Text5;
    Label Text6;
    Label Label2;
    Label Label1;
    TextBox Text4;
    Timer Timer4;
    PictureBox Picture1;
    TextBox Text3;
    TextBox Text2;
    TextBox Text1;
    Label Label14;
    Label Label13;
    Label Label12;
    Label Label11;
    Label Label10;
    Label Label9;
    Label Label8;
    Label Label7;
    Label Label6;
    Label Label5;
    Label Label4;
    Label Label3;
    CircleShape Shape13;
    CircleShape Shape12;
    CircleShape Shape11;
    CircleShape Shape10;
    CircleShape Shape9;
    CircleShape Shape8;
    CircleShape Shape7;
    CircleShape Shape6;
    CircleShape Shape5;
    CircleShape Shape4;
    CircleShape Shape3;
    CircleShape Shape2;
    CircleShape Shape14;
    Line s2;
    Line s1;
    Line s3;
    Line s;
    CircleShape Shape1;

    // Every control, first in the list (topmost) first.
    [[nodiscard]] const std::array<Control*, ControlCount>& controls() const { return controlList; }

private:
    std::array<Control*, ControlCount> controlList;
};

} // namespace tiktora
