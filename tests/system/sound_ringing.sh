#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The first beeps of a ringing are all heard: armed a few seconds before the alarm minute, so that
# the output opened by the arming beep has closed again, the clock rings from 12:00:00 and the first
# two seconds of it hold ten tones, one every 200 ms.
#
# Each tone begins near its place, 200 ms after the one before it, counted from the first. It strays
# from its place by the 10 ms windows that find the tones; by the first beep, which waits for the
# output to open; by the second, which finds the stream run dry and waits for the sound server to
# start it again, and by the third, which waits behind the second's silence; by that silence, written
# to keep the stream playing to a little past the next ring step, which the sound server's 20 ms
# steps in asking for more sound make up to 20 ms short or long; and by a ring step that a busy
# machine runs late. Measured under the null sink over 6 runs of this test, 54 gaps between tones:
# 160 to 240 ms, each tone from 10 ms before its place to 80 ms after it. Once in an earlier full
# run of the tests, the sound server held the stream up for 110 ms, and the tone that waited began
# 110 ms after its place. So a tone may begin up to 50 ms before its place and up to 150 ms after
# it. A lost beep puts every later tone 200 ms late, beeps played over each other are heard as fewer
# tones, and beeps bunched together begin early.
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
