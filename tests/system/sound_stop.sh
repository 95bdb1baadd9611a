#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# "Stop" pressed while the alarm rings, just after a ring step has beeped: its own beep is heard,
# once, after the ring step's tone, and nothing is heard after it.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:57"

recording=$(mktemp)
wait_until 100 title_shows 11:59:59 || fail "the clock did not reach 11:59:59"
start_recording "$recording"
wait_until 100 title_shows 12:00:02 || fail "the clock did not reach 12:00:02"
# "Stop" follows the ring step by a few milliseconds. Polled a tenth of a second apart, the click
# came up to 100 ms after the ring step, and the split between the two tones below fell now before
# and now after the Stop's tone.
wait_for_ring_step 2
# Where the recording stands as "Stop" is clicked: the ring step's tone begins near there, behind
# what the stream holds of the silence that keeps it playing between the beeps of the ringing, and
# the Stop's tone waits behind that tone and its silence, about 200 ms after it. Over 5 runs the ring
# step's tone began from 30 ms before to 23 ms after, the Stop's 162 to 223 ms after. Over the 40
# runs of sound_ringing.sh a ring step's tone came up to 50 ms after its place, but for one that the
# sound server held up for 130 ms; the Stop's comes no sooner than 150 ms after the ring step's, the
# tone and its shortest silence. So the tones are counted from 110 ms after the click.
clicked_at=$(stat -c %s "$recording")
click_at 232 316 # "Stop"
sleep 2
stop_recording
expect_tones "$recording" --mark-bytes "$clicked_at" --from-ms 110 --count 1
pass "\"Stop\" while the alarm rings is heard as one tone, with nothing after it"
