#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The main window on one desktop, under a window manager from tests/system/window-managers: its
# frame at the top-left corner, kept above another program's window, minimised by "_" and by the
# desktop, brought back and raised by the ringing without taking the focus from the other program,
# shaken and returned to the exact place; the credits window in the top-right corner; closing both
# ends the program with status 0. Every place is read from the window manager's own reports
# (_NET_FRAME_EXTENTS, WM_STATE, _NET_CLIENT_LIST_STACKING), never from one frame's sizes.
# Usage: desktop.sh path/to/tiktora WINDOW-MANAGER
source "$(dirname "$0")/lib.sh"
window_manager=${2:?usage: $0 path/to/tiktora WINDOW-MANAGER}

start_desktop "$window_manager"
echo "window manager: $window_manager on $DISPLAY"
# Away from every alarm time that the steps below pass through on their way to 7:30 (1:00 to 7:00,
# then 7:01 to 7:30): the alarm rings whenever the time that it is stepped through is the time of
# day. The ringing's time comes when the test sets it.
fake_settable_time "2026-12-12 09:45:00"
start_tiktora "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent

# The functions and decorations fields of the window's Motif hints, as "functions decorations".
motif_fields() {
    xprop -id "$window_id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g' | awk '{print $2, $3}'
}

# --- Placed, framed and kept above ---
wait_until 100 sh -c "xprop -id $window_id _NET_FRAME_EXTENTS | grep -q ="
wait_until 50 frame_is_at "0 0" \
    || fail "outer frame at $(frame_origin), not at the top-left corner; $(xprop -id "$window_id" _NET_FRAME_EXTENTS)"
pass "outer frame at the top-left corner ($(xprop -id "$window_id" _NET_FRAME_EXTENTS | sed 's/.*= //'))"

read -r functions decorations <<<"$(motif_fields)"
((functions & 0x08)) || fail "Motif hints allow no minimising: functions $functions"
((functions & 0x20)) || fail "Motif hints allow no closing: functions $functions"
((functions & 0x10)) && fail "Motif hints allow maximising: functions $functions"
((decorations & 0x60)) && fail "Motif hints ask for a minimise or maximise button: decorations $decorations"
if xprop -id "$window_id" _NET_WM_ALLOWED_ACTIONS | grep -q =; then
    xprop -id "$window_id" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE \
        || fail "$window_manager does not allow minimising: $(xprop -id "$window_id" _NET_WM_ALLOWED_ACTIONS)"
fi
pass "minimising allowed, a close button only (Motif functions $functions, decorations $decorations)"

# Another program's window, away from the clock, holds the focus.
xmessage -geometry +560+420 "another program" &
started_pids+=($!)
wait_until 100 xdotool search --onlyvisible --class Xmessage || fail "no window from xmessage"
other_id=$(xdotool search --onlyvisible --class Xmessage | head -n 1)
xdotool windowactivate --sync "$other_id" 2>/dev/null || xdotool windowactivate "$other_id"
wait_until 50 sh -c "[ \"\$(xdotool getwindowfocus)\" != $window_id ]" || fail "the other window takes no focus"
xprop -id "$window_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "_NET_WM_STATE_ABOVE not set"
wait_until 50 stands_above "$window_id" "$other_id" || fail "the active other window stands above the clock"
pass "kept above the active window of another program"

# The user clicks the other program's window, which takes the focus.
click_other_program() {
    xdotool mousemove --window "$other_id" 20 10 click 1
    focus=$(xdotool getwindowfocus)
}

# --- Minimised by "_" after the alarm is set, as a user sets it; reading the window's pixels ---
# (as screenshot tools do) must not change what "_" does.
! label_opaque "hour label" || fail "hour label opaque before the alarm rings"
[ "$(pixel_of "face centre")" != ff8000 ] || fail "the face is orange at its centre"
# The user works in the clock's window to set the alarm. A window manager may keep the first click on
# a window that has no focus for itself, as it gives the window the focus.
xdotool windowactivate "$window_id"
wait_until 50 sh -c "[ \"\$(xdotool getwindowfocus)\" = $window_id ]" || fail "the clock's window takes no focus"
arm_at 7 30
# A click lands where it was aimed only while the window stays where it was put: a second window
# manager on the display (one left over from an earlier test) would move it.
frame_is_at "0 0" || fail "the frame moved to $(frame_origin) while the alarm was set"
press _
wait_until 100 has_window_state Iconic || fail "\"_\" did not minimise: WM_STATE $(window_state)"
holds_for 1 s has_window_state Iconic || fail "minimised by \"_\", then $(window_state) again within a second"
pass "\"_\" minimises on the first click, and the window stays minimised"

# --- Brought back and minimised by the desktop's own means, as a task bar does ---
xdotool windowactivate "$window_id"
wait_until 100 has_window_state Normal || fail "the desktop did not bring the window back: $(window_state)"
xdotool windowminimize "$window_id"
wait_until 100 has_window_state Iconic || fail "the desktop could not minimise the window: $(window_state)"
pass "the desktop brings the window back and minimises it again"

# --- The ringing at 07:30: back, raised above a window of its own band, the focus left alone ---
wmctrl -i -r "$other_id" -b add,above
xdotool windowactivate "$other_id"
wait_until 50 sh -c "xprop -id $other_id _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" || fail "the other window is not kept above"
focus=$(xdotool getwindowfocus)
[ "$focus" != "$window_id" ] || fail "the clock has the focus before it rings"

set_faked_time "2026-12-12 07:29:58"
wait_until 100 has_window_state Normal || fail "the window did not come back at 07:30: $(window_state), title '$(window_title)'"
pass "at 07:30 the ringing brings the window back (WM_STATE Normal)"
if [ "$(window_manager_field "$window_manager" 3)" = quietly ]; then
    [ "$(xdotool getwindowfocus)" = "$focus" ] \
        || fail "bringing the window back took the focus from $focus (the other program) to $(xdotool getwindowfocus) (the clock is $window_id)"
    pass "bringing the window back leaves the focus with the other program"
else
    click_other_program # the user takes the focus back
fi
if [ "$(window_manager_field "$window_manager" 4)" = raised ]; then
    wait_until 20 stands_above "$window_id" "$other_id" || fail "the ringing does not raise the window"
    pass "the ringing raises the window above the other program's window"
else
    holds_for 1 s stands_above "$other_id" "$window_id" || fail "$window_manager raised the window after all: update its line"
    pass "$window_manager does not raise the window over the other program's window without activating it"
fi

# Where a ring step puts the frame: its place, 20 twips (a pixel) down and right, or between the two
# moves of one step, down or right only.
in_shake() {
    case $(frame_origin) in
    "0 0" | "1 1" | "0 1" | "1 0") return 0 ;;
    *) return 1 ;;
    esac
}
wait_until 50 in_shake || fail "the window is not back at its place, but at $(frame_origin)"
# Notes where the ringing has the frame, and whether the focus is still where it was.
origins=""
shakes_with_focus_kept() {
    origins+="$(frame_origin)|"
    [ "$(xdotool getwindowfocus)" = "$focus" ]
}
holds_for 1 s shakes_with_focus_kept || fail "the ringing took the focus from $focus to $(xdotool getwindowfocus)"
click_other_program
holds_for 1 s shakes_with_focus_kept \
    || fail "the ringing took the focus from $focus to $(xdotool getwindowfocus) after a click on the other program"
grep -q "0 0|" <<<"$origins" && grep -q "1 1|" <<<"$origins" || fail "no shake between (0, 0) and (1, 1): $origins"
[ -z "$(tr '|' '\n' <<<"$origins" | grep -vx -e "0 0" -e "1 1" -e "0 1" -e "1 0" -e "")" ] \
    || fail "the shake leaves its place: $origins"
pass "the window shakes between (0, 0) and (1, 1); the other program keeps the focus, clicked or not"

stop_ringing_at_place
pass "\"Stop\" ends the ringing with the window back at (0, 0)"

# --- The credits window in the top-right corner ---
press "?"
has_two_windows() {
    [ "$(program_windows | wc -l)" -eq 2 ]
}
wait_until 100 has_two_windows || fail "\"?\" opened no credits window"
credits_id=$(program_windows | grep -vx "$window_id" | head -n 1)
wait_until 100 sh -c "xprop -id $credits_id _NET_FRAME_EXTENTS | grep -q ="
screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')
credits_in_corner() {
    local left top right
    read -r left top right <<<"$(frame_edges "$credits_id")"
    [ "$top" -eq 0 ] && [ "$right" -eq "$screen_width" ]
}
wait_until 50 credits_in_corner || fail "credits frame at $(frame_edges "$credits_id") (left top right); screen $screen_width wide"
pass "\"?\" opens the credits window with its frame in the top-right corner"

wmctrl -i -c "$window_id"
wmctrl -i -c "$credits_id"
expect_clean_exit "closing both windows"
