// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/model/form1.h"

namespace tiktora {

namespace {

// The typeface every sized font in this window is built from; the alarm row's word labels and
// buttons pass no font at all.
constexpr std::string_view SansSerif = "MS Sans Serif";

// Used for the "_" button at 8.25 points, the "?" button and the alarm digits at 9.75, and the
// numerals at 12 and 13.5, so only the size differs between them.
constexpr Font sansSerifBold(double points)
{
    return Font{SansSerif, points, true};
}

// Face colour shared by the three alarm buttons Command3, Command2 and Command1.
constexpr Rgb AlarmButtonFace{128, 255, 128};
// Back colour of Frame1, the alarm row.
constexpr Rgb AlarmRowBack{255, 255, 128};
// Back colour of both alarm styles below, so the digits and the words in the row share one
// background.
constexpr Rgb AlarmLabelBack{255, 128, 0};
constexpr Rgb NumeralRed{255, 0, 0};
constexpr Rgb Black{0, 0, 0};

// Style for Text5 and Text6; it differs from AlarmWordStyle only in carrying a sized font instead
// of std::nullopt.
const Label::Style AlarmDigitsStyle{AlarmLabelBack, SystemColour::WindowText, LabelAlignment::Centre,
                                    sansSerifBold(9.75)};
const Label::Style AlarmWordStyle{AlarmLabelBack, SystemColour::WindowText, LabelAlignment::Centre, std::nullopt};

// Every clock-face numeral is left-aligned red on the button face colour; only the point size is
// passed in.
Label::Style numeralStyle(double points)
{
    return Label::Style{SystemColour::ButtonFace, NumeralRed, LabelAlignment::Left, sansSerifBold(points)};
}

// Size for the eight numerals Label7 to Label14; the four quarter numerals 12, 3, 6 and 9 (Label3
// to Label6) use the larger size below.
constexpr double SmallNumeralPoints = 12;
constexpr double QuarterNumeralPoints = 13.5;
// Width and height of each of the thirteen black dots, 135 / 15 = 9 pixels at 15 twips per pixel.
constexpr int DotTwips = 135;

} // namespace

// Members are built in their declaration order in form1.h, which this list follows. Frame1 is
// declared before the buttons and labels that take its address, so the Frame1 they point to is
// already built. Timer1 starts with a 200 interval and disabled, while Timer4 starts enabled.
// Text1 to Text3 start at "180". Picture1's left of 245745 lies far beyond ClientWidth 7845.
// controlList holds exactly ControlCount (47) addresses, in declaration order, so that the first
// entry is topmost. Adding a control means adding a member, an entry here and raising ControlCount
// together.
Form1::Form1()
    : Command6("Command6", nullptr, {7560, 0, 255, 280}, "_", SystemColour::ButtonFace, sansSerifBold(8.25), 26),
      Command4("Command4", nullptr, {7560, 333, 255, 280}, "?", SystemColour::ButtonFace, sansSerifBold(9.75), 25),
      Timer1("Timer1", 200, false),
      Command3("Command3", nullptr, {3000, 4560, 975, 375}, "Alarm", AlarmButtonFace, std::nullopt, 12),
      Frame1("Frame1", {840, 4560, 5415, 375}, AlarmRowBack, 5),
      Command2("Command2", &Frame1, {-120, 0, 1095, 375}, "Alarm hour", AlarmButtonFace, std::nullopt, 10),
      Command1("Command1", &Frame1, {4200, 0, 1215, 375}, "Alarm minutes", AlarmButtonFace, std::nullopt, 7),
      Text5("Text5", &Frame1, {1290, 120, 165, 240}, "0", AlarmDigitsStyle, 11),
      Text6("Text6", &Frame1, {3210, 120, 165, 240}, "0", AlarmDigitsStyle, 9),
      Label2("Label2", &Frame1, {3480, 120, 555, 195}, "minutes", AlarmWordStyle, 8),
      Label1("Label1", &Frame1, {1560, 120, 345, 195}, "hour", AlarmWordStyle, 6),
      Text4("Text4", {240, 3360, 615, 375}, "Text4", 4),
      Timer4("Timer4", true),
      Picture1("Picture1", {245745, 1560, 105, 105}, "picture1.bmp", 3, PictureBox::Border::None),
      Text3("Text3", {240, 2880, 615, 285}, "180", 2),
      Text2("Text2", {240, 2640, 615, 285}, "180", 1),
      Text1("Text1", {240, 3120, 615, 285}, "180", 0),
      Label14("Label14", nullptr, {2280, 1440, 315, 300}, "10", numeralStyle(SmallNumeralPoints), 24),
      Label13("Label13", nullptr, {2280, 2880, 165, 300}, "8", numeralStyle(SmallNumeralPoints), 23),
      Label12("Label12", nullptr, {2760, 3480, 165, 300}, "7", numeralStyle(SmallNumeralPoints), 22),
      Label11("Label11", nullptr, {4440, 3480, 165, 300}, "5", numeralStyle(SmallNumeralPoints), 21),
      Label10("Label10", nullptr, {4920, 2880, 165, 300}, "4", numeralStyle(SmallNumeralPoints), 20),
      Label9("Label9", nullptr, {4920, 1560, 165, 300}, "2", numeralStyle(SmallNumeralPoints), 19),
      Label8("Label8", nullptr, {2760, 960, 315, 300}, "11", numeralStyle(SmallNumeralPoints), 18),
      Label7("Label7", nullptr, {4320, 960, 165, 300}, "1", numeralStyle(SmallNumeralPoints), 17),
      Label6("Label6", nullptr, {2160, 2205, 180, 360}, "9", numeralStyle(QuarterNumeralPoints), 16),
      Label5("Label5", nullptr, {5040, 2205, 180, 360}, "3", numeralStyle(QuarterNumeralPoints), 15),
      Label4("Label4", nullptr, {3585, 3660, 180, 360}, "6", numeralStyle(QuarterNumeralPoints), 14),
      Label3("Label3", nullptr, {3480, 720, 345, 360}, "12", numeralStyle(QuarterNumeralPoints), 13),
      Shape13("Shape13", {2565, 2910, DotTwips, DotTwips}, 1, Black),
      Shape12("Shape12", {3000, 3360, DotTwips, DotTwips}, 1, Black),
      Shape11("Shape11", {4200, 3360, DotTwips, DotTwips}, 1, Black),
      Shape10("Shape10", {4650, 2910, DotTwips, DotTwips}, 1, Black),
      Shape9("Shape9", {2565, 1725, DotTwips, DotTwips}, 1, Black),
      Shape8("Shape8", {4635, 1725, DotTwips, DotTwips}, 1, Black),
      Shape7("Shape7", {3015, 1275, DotTwips, DotTwips}, 1, Black),
      Shape6("Shape6", {4200, 1275, DotTwips, DotTwips}, 1, Black),
      Shape5("Shape5", {2415, 2325, DotTwips, DotTwips}, 1, Black),
      Shape4("Shape4", {4815, 2325, DotTwips, DotTwips}, 1, Black),
      Shape3("Shape3", {3600, 3525, DotTwips, DotTwips}, 1, Black),
      Shape2("Shape2", {3600, 1125, DotTwips, DotTwips}, 1, Black),
      Shape14("Shape14", {3600, 2340, DotTwips, DotTwips}, 1, Black),
      s2("s2", Rgb{0, 0, 255}, 3, 1680),
      s1("s1", Rgb{0, 192, 0}, 2, 1440),
      s3("s3", Rgb{255, 255, 128}, 3, 1320),
      s("s", Rgb{255, 0, 0}, 1, 1440),
      Shape1("Shape1", {2355, 1185, 2655, 2415}, 2, std::nullopt),
      controlList{&Command6, &Command4, &Timer1,  &Command3, &Frame1,  &Command2, &Command1, &Text5,
                  &Text6,    &Label2,   &Label1,  &Text4,    &Timer4,  &Picture1, &Text3,    &Text2,
                  &Text1,    &Label14,  &Label13, &Label12,  &Label11, &Label10,  &Label9,   &Label8,
                  &Label7,   &Label6,   &Label5,  &Label4,   &Label3,  &Shape13,  &Shape12,  &Shape11,
                  &Shape10,  &Shape9,   &Shape8,  &Shape7,   &Shape6,  &Shape5,   &Shape4,   &Shape3,
                  &Shape2,   &Shape14,  &s2,      &s1,       &s3,      &s,        &Shape1}
{
}

} // namespace tiktora
