#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The credits window on the real program: "?" opens it with its outer frame in the screen's
# top-right corner; moved and "?" again, it stays; closing the main window leaves it open, and
# closing it too ends the program with status 0.
source "$(dirname "$0")/lib.sh"

start_x_server
start_window_manager
start_tiktora
screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')

# The program's shown windows other than the main window.
credits_windows() {
    program_windows | grep -vx "$window_id"
}

credits_window() {
    credits_windows | head -n 1
}

press "?"
wait_until 100 credits_window || fail "\"?\" opened no credits window"
credits_id=$(credits_window)
LC_ALL=C.UTF-8 xprop -id "$credits_id" _NET_WM_NAME | grep -q 'Творчески колектив"$' || fail "credits window's title: $(xprop -id "$credits_id" _NET_WM_NAME)"
wait_until 100 sh -c "xprop -id $credits_id _NET_FRAME_EXTENTS | grep -q ="
credits_in_corner() {
    local top right
    read -r left top right <<<"$(frame_edges "$credits_id")"
    [ "$top" -eq 0 ] && [ "$right" -eq "$screen_width" ]
}
wait_until 50 credits_in_corner \
    || fail "credits frame at $(frame_edges "$credits_id") (left, top, right); screen $screen_width wide"
pass "\"?\" opens the credits window with its frame in the top-right corner (left $left)"
! xprop -id "$credits_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the credits window is kept above too"
xprop -id "$window_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the main window is no longer kept above"
pass "the main window alone is kept above, so it covers the credits window where they overlap"

xdotool windowmove "$credits_id" 200 300
wait_until 100 sh -c "[ \"\$(xwininfo -id $credits_id | awk '/Absolute upper-left Y/ {print \$4}')\" -gt 250 ]" \
    || fail "could not move the credits window"
moved=$(frame_origin "$credits_id")
one_credits_window_at() {
    [ "$(frame_origin "$credits_id")" = "$1" ] && [ "$(credits_windows | wc -l)" -eq 1 ]
}
press "?"
holds_for 0.5 s one_credits_window_at "$moved" \
    || fail "\"?\" moved the open credits window to $(frame_origin "$credits_id") or opened another: $(credits_windows | xargs)"
pass "\"?\" again leaves the moved window where it is, and opens no second one"

wmctrl -i -c "$window_id"
wait_until 100 sh -c "! xwininfo -id $window_id | grep -q IsViewable" || fail "the main window did not close"
runs_with_credits_window() {
    kill -0 "$tiktora_pid" && [ "$(credits_window)" = "$credits_id" ]
}
holds_for 0.5 s runs_with_credits_window \
    || fail "within 0.5 s of closing the main window, the program ended or closed its credits window: shown $(program_windows | xargs)"
pass "closing the main window leaves the program running with the credits window"

wmctrl -i -c "$credits_id"
expect_clean_exit "closing the credits window too"
