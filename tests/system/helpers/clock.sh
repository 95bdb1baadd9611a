# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that lib.sh and its helpers share

# The program itself: started, its windows and title read, its controls pressed and its pixels read
# by the names of tests/system/helpers/controls.sh, its alarm set, rung and stopped as a user does.
# Sourced by tests/system/lib.sh.

# Starts the program (with any extra environment given as NAME=VALUE arguments) and waits for its
# main window; sets tiktora_pid and window_id. The program's stderr goes to the file named by
# tiktora_errors where that is set, else to the script's; appended to, since opening the script's
# stderr afresh (/dev/stderr) with truncation would wipe what a log file holds so far.
start_tiktora() {
    env "$@" "$TIKTORA" 2>>"${tiktora_errors:-/dev/stderr}" &
    tiktora_pid=$!
    started_pids+=("$tiktora_pid")
    wait_until 300 program_windows || fail "no window from tiktora (pid $tiktora_pid)"
    window_id=$(program_windows | head -n 1)
}

# The program's shown windows, the main window first. Some window managers (icewm) copy the
# program's pid onto their frames, so a window counts only if it has the program's class too.
program_windows() {
    xdotool search --all --onlyvisible --pid "$tiktora_pid" --class '^tiktora$'
}

window_title() {
    xprop -id "$window_id" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//'
}

# The title a tick writes: fifty spaces, "The time is", three spaces and the time.
title_has_tick_form() {
    window_title | grep -Eq '^ {50}The time is   [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$'
}

title_differs_from() {
    [ "$(window_title)" != "$1" ]
}

# Waits for a title in the tick's form, then for the next tick to change it.
wait_for_ticking_title() {
    wait_until 100 title_has_tick_form || fail "title after the first tick: '$(window_title)'"
    local first
    first=$(window_title)
    wait_until 50 title_differs_from "$first" || fail "title stopped at '$first'"
}

# Whether the title holds the text of a glob pattern.
title_shows() {
    [[ $(window_title) == *$1* ]]
}

# Waits for the clock to end after what $1 says was done, and fails unless it ended with status 0.
expect_clean_exit() {
    local what=$1 status=0
    wait "$tiktora_pid" || status=$?
    [ "$status" -eq 0 ] || fail "$what ended the program with status $status"
    pass "$what ends the program with status 0"
}

# Sets x and y, which the caller makes local, to the point of the main window's client area that the
# place named $1 in window_places stands at.
point_of() {
    [ -n "${window_places[$1]:-}" ] || fail "no place named '$1' in tests/system/helpers/controls.sh"
    read -r x y <<<"${window_places[$1]}"
}

# Moves the pointer over control $1 of the main window, named by its caption, without a click.
move_pointer_to() {
    local x y
    point_of "$1"
    xdotool mousemove --window "$window_id" "$x" "$y"
}

# Clicks control $1 of the main window, named by its caption, as a user does: once, or $2 times at a
# quick user's pace, 40 ms from one click to the next.
press() {
    local x y pace=()
    point_of "$1"
    [ "${2:-1}" -eq 1 ] || pace=(--repeat "$2" --delay 40)
    xdotool mousemove --window "$window_id" "$x" "$y" click "${pace[@]}" 1
}

# Clicks where the pointer is, and notes the moment in file $1: when xdotool is done, for it takes
# some milliseconds to start and then clicks at once (with no pause after the click, which it
# otherwise makes).
click_noted() {
    xdotool click --delay 0 1
    echo "$EPOCHREALTIME" >>"$1"
}

# The colour of one pixel of the main window's client area, as rrggbb. The X server refuses to read a
# window that is being unmapped or moved at that instant (BadMatch), so a failed read is tried again.
pixel_at() {
    local attempt colour
    for attempt in $(seq 20); do
        if colour=$(xwd -silent -id "$window_id" 2>/dev/null | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
            | awk 'NR == 2 {print tolower(substr($3, 2, 6))}') && [ -n "$colour" ]; then
            echo "$colour"
            return 0
        fi
        sleep 0.05
    done
    fail "could not read pixel ($1, $2) of window $window_id in $attempt tries"
}

# The colour of the main window at the place named $1, as rrggbb.
pixel_of() {
    local x y
    point_of "$1"
    pixel_at "$x" "$y"
}

# Whether the alarm label named $1 is opaque (orange behind its digits), as the ringing makes the
# hour label by turns.
label_opaque() {
    [ "$(pixel_of "$1")" = ff8000 ]
}

alarm_row_shown() {
    [ "$(pixel_of "alarm row")" = ffff80 ]
}

# Arms the alarm and steps it from its start (12 o'clock) to hour $1 and minutes $2, as a user does:
# "Alarm", then "Alarm hour" and "Alarm minutes" as often as it takes.
arm_at() {
    press Alarm
    wait_until 20 alarm_row_shown || fail "the click on \"Alarm\" did not arm the alarm: its row is not shown"
    press "Alarm hour" "$1"
    press "Alarm minutes" "$2"
}

# Whether the ringing is over with the window at its place, (0, 0), and the hour label clear.
frame_is_at_place() {
    frame_is_at "0 0" && ! label_opaque "hour label"
}

# Presses "Stop" on a ringing main window and expects the ringing to end at once: the window back at
# its place and the hour label no longer orange, and both staying so for half a second.
stop_ringing_at_place() {
    press Stop
    wait_until 20 frame_is_at_place || fail "after \"Stop\" the window is not back at its place but at $(frame_origin)"
    holds_for 0.5 s frame_is_at_place \
        || fail "after \"Stop\" the window does not stay at its place with the hour label clear: at $(frame_origin), the label $(pixel_of "hour label")"
}

# Notes in file $1, as wall-clock seconds, each moment the main window is seen to move: each ring
# step beeps and then moves it.
start_watching_moves() {
    local place
    place=$(xwininfo -id "$window_id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {print "(" x "," $4 ")"}')
    setsid python3 "$system_tests_dir/stamp.py" --changes-from "$place" '^ +event .*(\([-0-9]+,[-0-9]+\))' \
        "$1" -- xev -id "$window_id" -event structure &
    started_pids+=("group:$!")
}

# Notes in file $1 each title the main window shows, as it changes.
start_watching_titles() {
    stdbuf -oL xprop -spy -id "$window_id" _NET_WM_NAME >"$1" &
    started_pids+=("$!")
}
