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
# Asked without a pause, so that "Stop" follows the ring step by a few milliseconds. Polled a tenth
# of a second apart, the click came up to 100 ms after the ring step, and the split between the two
# tones below fell now before and now after the Stop's tone.
left=$(window_left)
deadline=$((SECONDS + 2))
while ! window_left_is_not "$left"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window does not shake"
done
# Where the recording stands as "Stop" is clicked: the ring step's tone begins there, within 10 ms
# either way, and the Stop's tone waits behind it and its silence, 150 ms after it.
clicked_at=$(stat -c %s "$recording")
click_at 232 316 # "Stop"
sleep 2
stop_recording
expect_tones "$recording" --mark-bytes "$clicked_at" --from-ms 75 --count 1
pass "\"Stop\" while the alarm rings is heard as one tone, with nothing after it"
