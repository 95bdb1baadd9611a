#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The clock's resident memory at the start and the end of two runs of SECONDS, armed and minimised,
# on a private Xvfb with openbox, on a wall clock that faked_clock.py sets through libfaketime's
# timestamp file while the program's timers keep real time:
#   faked hour    a faked minute each real second (SECONDS = 60 makes an hour), passing 12:00, where
#                 the ringing brings the window back and ends a second later
#   ringing       kept inside the alarm minute, set back from 12:00:49 to 12:00:05, so that the
#                 alarm rings through the whole run
# Usage: bench/idle_profile/memory.sh BUILD_DIR [SECONDS=60]
set -euo pipefail
source "$(dirname "$0")/common.sh"

readonly faked_clock_file=$work_dir/faked_clock

faked_clock() {
    python3 "$profile_dir/faked_clock.py" "$@"
}

# Runs the clock on the faked clock's course $1, armed and minimised, for duration_s and prints its
# resident memory at the start and the end. The ringing must have brought the window back and, as $2
# says (yes or no), still be shaking it at the end.
profile_memory() {
    local course=$1 rings_at_end=$2 rang_to_the_end=no rss_start last_minute
    faked_clock set "$faked_clock_file" "$course" "$duration_s"
    fake_time_from_file "$faked_clock_file"
    start_tiktora "${faked_time[@]}" "$no_sound_server"
    press Alarm
    press _
    wait_until 100 has_window_state Iconic || fail "the clock's window did not minimise"
    rss_start=$(figures rss "$tiktora_pid")
    faked_clock drive "$faked_clock_file" "$course" "$duration_s"
    printf '%-34s %9s %9s\n' "$course (pid $tiktora_pid)" "$rss_start" "$(figures rss "$tiktora_pid")"
    last_minute=$(printf '%(%H:%M)T' "$(faked_clock time "$course" "$duration_s" "$duration_s")")
    wait_until 20 title_shows " $last_minute:" || fail "the clock did not follow the faked clock: $(window_title)"
    has_window_state Normal || fail "the clock did not ring: its window is still minimised"
    window_moves_within "$shake_tenths" && rang_to_the_end=yes
    [[ $rang_to_the_end == "$rings_at_end" ]] || fail "ringing at the end: $rang_to_the_end, not $rings_at_end"
    stop_started "$tiktora_pid"
}

start_x_server
start_window_manager openbox
first=$(printf '%(%T)T' "$(faked_clock time hour "$duration_s" 0)")
last=$(printf '%(%T)T' "$(faked_clock time hour "$duration_s" "$duration_s")")
echo "Resident memory over $duration_s s, armed and minimised, on a wall clock faked with libfaketime's" \
    "timestamp file (the program's timers keep real time): 'hour' runs from $first to $last, a minute a" \
    "second, and rings at 12:00:30; 'ringing' runs from 12:00:05 to 12:00:49 over and over and rings all the time."
printf '%-34s %9s %9s\n' run kib_start kib_end
profile_memory hour no
profile_memory ringing yes
