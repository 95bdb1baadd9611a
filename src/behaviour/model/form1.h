// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/controls.h"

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

    std::string caption = "Tiktora";
    const Colour back = SystemColour::ApplicationWorkspace;

    // Window-level variables; all zero when the window is created.
    float AlarmAngle = 0;
    std::int16_t ShakePhase = 0;
    TruthValue OnTop = False;

    // The controls, in the window's control list order: the earlier one is on top.
    Button Command6;
    Button Command4;
    IntervalTimer Timer1; // rings the alarm: one ring step every 200 ms
    Button Command3;
    Frame Frame1;
    Button Command2;
    Button Command1;
    Label Text5; // a label, not a text box: the alarm hour, "0" at start, then "1" to "12" (more after carries)
    Label Text6; // a label, not a text box: the alarm minutes, "0" to "59"
    Label Label2;
    Label Label1;
    TextBox Text4; // hidden store: the alarm angle, written by each tick
    Timer Timer4;  // the clock tick, on each wall-clock second
    PictureBox Picture1;
    TextBox Text3; // hidden store: the hour hand's angle, written at start and by each tick
    TextBox Text2; // hidden store: the minute hand's angle, written by each tick
    TextBox Text1; // hidden store: the second hand's angle, written by each tick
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
    Line s2; // the hour hand
    Line s1; // the minute hand
    Line s3; // the alarm hand, shown while the alarm is armed or being set
    Line s;  // the second hand
    CircleShape Shape1;

    // Every control, first in the list (topmost) first.
    [[nodiscard]] const std::array<AnyControl, ControlCount>& controls() const { return controlList; }

private:
    std::array<AnyControl, ControlCount> controlList;
};

} // namespace tiktora
