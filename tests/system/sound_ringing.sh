#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The first beeps of a ringing are all heard: armed a few seconds before the alarm minute, so that
# the output opened by the arming beep has closed again, the clock rings from 12:00:00 and the first
# two seconds of it hold ten tones, one every 200 ms.
#
# Each tone begins near its place, 200 ms after the one before it, counted from the first. It strays
# from its place by the 10 ms windows that find the tones; by the sound server, which starts a stream
# that has run dry at its next block; by the first beep, which waits for the output to open and has
# the second wait behind it and its silence, 150 ms after it; and by a ring step that a busy machine
# runs late. Measured under the null sink over 15 runs of this test, 135 gaps between tones: 128 of
# 190 to 210 ms, and one each of 150, 160, 170, 230 and 240, two of 220. Once in a later full run of
# the tests, the sound server held the stream up for 110 ms: that tone began 310 ms after the one
# before it, and the two beeps that had come meanwhile followed it 150 ms apart, a tone and its
# silence each, until the tones were back in their places. So a tone may begin up to 50 ms before
# its place and up to 150 ms after it. A lost beep puts every later tone 200 ms late, beeps played
# over each other are heard as fewer tones, and beeps bunched together begin early.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:54"

recording=$(mktemp)
wait_until 100 title_shows 11:59:57 || fail "the clock did not reach 11:59:57"
start_recording "$recording"
wait_until 100 title_shows 12:00:03 || fail "the clock did not reach 12:00:03"
stop_recording
# The first two seconds hold the tones that begin at 0 to 1800 ms; the next begins at 2000 ms, where
# the 10 ms windows may find it 10 ms early, so the count closes halfway between the two, at 1900 ms.
expect_tones "$recording" --first-ms 1900 --count 10 --spacing-ms 200 --early-ms 50 --late-ms 150
pass "the first two seconds of the ringing are heard as ten tones, 200 ms apart"
