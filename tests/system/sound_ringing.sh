#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The first beeps of a ringing are all heard: armed a few seconds before the alarm minute, so that
# the output opened by the arming beep has closed again, the clock rings from 12:00:00 and the first
# two seconds of it hold ten tones, one every 200 ms.
#
# The first tone begins no later than 150 ms after the first ring step, seen as the window's first
# move: a first beep merged into the second, or lost, is heard 200 ms or more after that step. The
# move is seen a little after the step, and on a busy machine later still, so the first tone can be
# found before it: over 16 runs, 8 of them beside two busy loops, from 37 ms before it to 2 ms after.
#
# Each tone begins near its place, 200 ms after the one before it. The places are fitted to all the
# tones heard, so that no single tone sets them. A tone strays from its place by the 10 ms windows
# that find the tones; by the first beep, which waits for the output to open; by the second, which
# finds the stream run dry and waits for the sound server to start it again; by the third and all
# after it, which wait behind the silence that keeps the stream playing to a little past the next
# ring step, and so are heard later after their steps than the first two; by the sound server's
# 20 ms steps in asking for more sound; and by a ring step that a busy machine runs late. Measured
# under the null sink over 40 runs of this test, 16 of them beside two busy loops: the first two
# tones began from 50 ms before their places to 10 ms after, the others from 20 ms before to 50 ms
# after, and once the sound server held a tone up for 130 ms. In one full run of the tests the
# first tone waited 50 ms past its place for the output to open; with places counted from that
# tone, as they once were, three of the tones that came on time were found 60 ms early. So a tone
# may begin up to 80 ms before its place and up to 150 ms after it. A lost beep puts every later
# tone 200 ms from its place, and beeps played over each other are heard as fewer tones.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:54"

recording=$(mktemp)
wait_until 100 title_shows 11:59:57 || fail "the clock did not reach 11:59:57"
start_recording "$recording"
wait_until 100 title_shows 11:59:59 || fail "the clock did not reach 11:59:59"
wait_for_ring_step 3
first_step_seen_at=$(stat -c %s "$recording")
wait_until 100 title_shows 12:00:03 || fail "the clock did not reach 12:00:03"
stop_recording
# Nothing is heard between the arming beep and the ringing, so every tone from 200 ms before the
# first step was seen is the ringing's. Its first two seconds hold the tones whose places are 0 to
# 1800 ms; the next one's place is 2000 ms, where the 10 ms windows may find it 10 ms early, so the
# count closes halfway between, at 1900 ms.
expect_tones "$recording" --mark-bytes "$first_step_seen_at" --from-ms -200 --first-by-ms 150 \
    --first-ms 1900 --count 10 --spacing-ms 200 --early-ms 80 --late-ms 150
pass "the first two seconds of the ringing are heard as ten tones, 200 ms apart"
