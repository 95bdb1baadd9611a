#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The clock alone while its alarm rings, on a private Xvfb with openbox, twice: with no sound server,
# so that the beep is the X bell, and with a PulseAudio null sink. libfaketime starts its wall clock
# at 11:59:50; the alarm, armed and never stepped, rings through the minute from 12:00:00, and the
# idle profile's figures are taken over up to 40 s inside that minute (that start is not timed). Once
# more with the null sink, "Stop" is clicked while it rings and the figures are taken after the sound
# output has closed: its wake-ups should be the idle clock's again. The CPU of these runs includes
# libfaketime's own, which answers every clock reading: on this machine it more than doubles the idle
# clock's CPU.
# Usage: bench/idle_profile/ringing.sh BUILD_DIR [SECONDS=60]
set -euo pipefail
source "$(dirname "$0")/common.sh"

readonly ringing_span_s=$((duration_s < 40 ? duration_s : 40))
readonly sound_quiet_s=4 # the last beeps' streams have long ended on the sound server by then

# Starts the clock alone ten seconds before noon, with the extra environment given as NAME=VALUE
# arguments, arms the alarm and waits until it rings.
start_ringing() {
    fake_time_at "2026-12-12 11:59:50"
    start_tiktora "${faked_time[@]}" "$@"
    press Alarm
    wait_until 200 title_shows " 12:00:0[1-9]" || fail "the clock did not reach 12:00:01: $(window_title)"
    window_moves_within "$shake_tenths" || fail "the clock does not ring at 12:00"
}

# Measures the clock, started with the given environment, over ringing_span_s while it rings.
profile_ringing() {
    start_ringing "$@"
    measure "$ringing_span_s" "tiktora=$tiktora_pid"
    { title_shows " 12:00:" && window_moves_within "$shake_tenths"; } \
        || fail "the clock did not ring through the measured span: $(window_title)"
    stop_started "$tiktora_pid"
}

# Measures the clock over ringing_span_s after "Stop" has ended its ringing, once the quiet time after
# the last beep has passed: the sound output is closed by then.
profile_after_ringing() {
    start_ringing
    press Stop
    sleep "$sound_quiet_s"
    window_moves_within "$shake_tenths" && fail "the clock still rings after \"Stop\""
    measure "$ringing_span_s" "tiktora=$tiktora_pid"
    stop_started "$tiktora_pid"
}

start_x_server
start_window_manager openbox
echo "Ringing: tiktora alone, its wall clock started by libfaketime at 11:59:50, the alarm armed for 12:00;" \
    "each measured over $ringing_span_s s from 12:00:01 on. Target while ringing: under 2% of a core."
echo "Beeping through the X bell:"
profile_ringing "$no_sound_server"
start_sound_server pulseaudio
echo "Beeping through a PulseAudio null sink:"
profile_ringing
echo "After ringing: the same, \"Stop\" clicked while it rings, measured over $ringing_span_s s from" \
    "${sound_quiet_s} s later, its connection to the sound server still open. Its wake-ups should be the idle tiktora's;" \
    "its CPU, like the ringing rows', includes libfaketime's, which the idle run does without."
profile_after_ringing
