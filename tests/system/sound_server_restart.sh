#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sound server goes away while the alarm rings and a new one starts (the ring steps beep with the
# X bell meanwhile): once the new server is there, the ringing is heard through it, every beep.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:57"
wait_until 100 title_shows 12:00:01 || fail "the clock did not reach 12:00:01"
restart_sound_server

program_stream_plays() {
    [ "$(sound_streams)" -gt 0 ]
}
# Qt's sound support connects to the new server 3 s after it lost the old one.
wait_until 100 program_stream_plays || fail "the ringing plays no stream on the new sound server"
pass "the ringing plays through the new sound server"

recording=$(mktemp)
start_recording "$recording"
sleep 2.5
stop_recording
expect_tones "$recording" --first-ms 1900 --count 10 --spacing-ms 200 --early-ms 80 --late-ms 150
pass "the ringing is heard through the new sound server, every beep"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window after the sound server came back"
