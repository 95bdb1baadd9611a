#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# "Stop" pressed while the alarm rings, just after a ring step has beeped: its own beep is heard,
# once, after the ring step's tone, and nothing is heard after it.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:57"

window_left() {
    xwininfo -id "$window_id" | awk '/Absolute upper-left X/ {print $4}'
}

window_left_is_not() {
    [ "$(window_left)" != "$1" ]
}

recording=$(mktemp)
wait_until 100 title_shows 11:59:59 || fail "the clock did not reach 11:59:59"
start_recording "$recording"
wait_until 100 title_shows 12:00:02 || fail "the clock did not reach 12:00:02"
# Each ring step beeps and then moves the window: once it has moved, a ring step has just beeped.
left=$(window_left)
wait_until 10 window_left_is_not "$left" || fail "the window does not shake"
# Where the recording stands as "Stop" is clicked: the ring step's tone begins about there, and the
# Stop's tone follows it, later than 50 ms after.
clicked_at=$(stat -c %s "$recording")
click_at 232 316 # "Stop"
sleep 2
stop_recording
expect_tones "$recording" --mark-bytes "$clicked_at" --from-ms 50 --count 1
pass "\"Stop\" while the alarm rings is heard as one tone, with nothing after it"
