# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that lib.sh and its helpers share

# Where the tests press and read the main window: each place named once, a button by the caption the
# user sees on it, any other place by what it shows, as a point "x y" of the client area in pixels.
# press, move_pointer_to and pixel_of (tests/system/helpers/clock.sh) take these names. Sourced by
# tests/system/lib.sh.
#
# The points come from the controls' rectangles (left, top, width, height) in twips in
# src/behaviour/model/form1.cpp, at 15 twips a pixel; a control of the alarm row counts from the
# row's own corner (Frame1 at 840, 4560: pixel 56, 304). Each point lies inside what it names, away
# from its edges and, for a button, at the middle of the part shown. tests/qt/alarm_window_test.cpp
# clicks the same points on the offscreen window.
#   "_"              Command6 at 7560, 0, 255 x 280: pixels 504-520 x 0-18
#   "?"              Command4 at 7560, 333, 255 x 280: pixels 504-520 x 22-40
#   "Alarm"          Command3 at 3000, 4560, 975 x 375: pixels 200-264 x 304-328; it reads "Stop"
#                    while the alarm is armed
#   "Alarm hour"     Command2 at -120, 0, 1095 x 375 in the row: pixels 48-120 x 304-328, of which
#                    the row clips the strip left of 56
#   "Alarm minutes"  Command1 at 4200, 0, 1215 x 375 in the row: pixels 336-416 x 304-328
#   "hour label"     Text5, the alarm's hour, at 1290, 120, 165 x 240 in the row: from pixel 142, 312;
#                    its point is one pixel in from that corner, above the digits, so that it shows
#                    the label's back (orange while the ringing makes it opaque, else the row's pale
#                    yellow) whatever hour it shows. Five pixels lower, at 143, 318, the "0" of an
#                    alarm never stepped has a stroke.
#   "alarm row"      Frame1, the row's pale yellow at 56-416 x 304-328, just above "minutes" (Label2
#                    at 288, 312)
#   "face centre"    Shape14, the dot under the hands' pivot, at 3600, 2340, 135 x 135: pixels
#                    240-248 x 156-164
#   "alarm hand at H o'clock"  where the alarm hand, stepped to hour H (12 for its start), crosses
#                    the circle of 70 pixels round the pivot (244, 158.7); the other hands are shorter,
#                    the hour dots further out
declare -gA window_places=(
    ["_"]="512 9"
    ["?"]="512 31"
    ["Alarm"]="232 316"
    ["Alarm hour"]="88 316"
    ["Alarm minutes"]="376 316"
    ["hour label"]="143 313"
    ["alarm row"]="300 310"
    ["face centre"]="244 159"
    ["alarm hand at 12 o'clock"]="244 89"
    ["alarm hand at 1 o'clock"]="279 98"
    ["alarm hand at 2 o'clock"]="305 124"
    ["alarm hand at 3 o'clock"]="314 159"
    ["alarm hand at 4 o'clock"]="305 194"
    ["alarm hand at 5 o'clock"]="279 219"
    ["alarm hand at 6 o'clock"]="244 229"
    ["alarm hand at 7 o'clock"]="209 219"
    ["alarm hand at 8 o'clock"]="183 194"
    ["alarm hand at 9 o'clock"]="174 159"
    ["alarm hand at 10 o'clock"]="183 124"
    ["alarm hand at 11 o'clock"]="209 98"
)
window_places["Stop"]=${window_places["Alarm"]}

# The alarm row and its buttons with a margin round them, as an area "WIDTHxHEIGHT+LEFT+TOP": pixels
# 40-479 x 300-331.
alarm_row_area=440x32+40+300
