#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The beep heard: a PulseAudio server with a null sink plays the program's sound, its monitor is
# recorded while the alarm rings, and the recording must hold a tone of about 880 Hz, about 100 ms
# long, about five times a second. Once the ringing stops the program's stream leaves the sound
# server, and ringing again is heard through a new one.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:57"

# Records the sound server's output until the title shows the given time, and checks that the
# recording holds the ringing.
expect_ringing_heard_until() {
    local until=$1 recording tones per_second milliseconds hertz
    recording=$(mktemp)
    start_recording "$recording"
    wait_until 150 sh -c "xprop -id $window_id _NET_WM_NAME | grep -q '$until'" || fail "the clock did not reach $until"
    stop_recording

    read -r tones per_second milliseconds hertz < <(od -An -v -td2 -w2 "$recording" | awk -f "$(dirname "$0")/tone_count.awk")
    echo "heard $tones tones, $per_second a second, $milliseconds ms each, at $hertz Hz"
    [ "$tones" -ge 10 ] || fail "too few tones"
    awk -v r="$per_second" 'BEGIN { exit !(r >= 4 && r <= 6) }' || fail "not about five tones a second"
    awk -v m="$milliseconds" 'BEGIN { exit !(m >= 70 && m <= 130) }' || fail "tones not about 100 ms long"
    awk -v f="$hertz" 'BEGIN { exit !(f >= 850 && f <= 910) }' || fail "pitch not about 880 Hz"
}

no_sound_stream() {
    [ "$(sound_streams)" -eq 0 ]
}

expect_ringing_heard_until 12:00:03
pass "the ringing is heard about five times a second"

# An open output wakes the program many times a second even when it plays only silence: it is closed
# once the beeps stop, and the next beep opens a new one.
[ "$(sound_streams)" -eq 1 ] || fail "the ringing plays through $(sound_streams) streams, not one"
click_at 232 316 # "Stop"
wait_until 50 no_sound_stream || fail "the sound stream is still open 5 s after the ringing stopped"
pass "the sound stream closes once the beeps stop"
click_at 232 316 # "Alarm": armed again inside the alarm minute, it rings at once
expect_ringing_heard_until 12:00:15
pass "the ringing is heard again through a new stream"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window with the sound open"
