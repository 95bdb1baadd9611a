#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sound server $2 goes away for 10 s while the alarm rings, as a crash or the end of an audio
# session would, and a new one starts: the beeps are heard through it within a second of its
# return, one at each ring step from then on, and the clock ticks on every second throughout.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:57" "${2:?usage: $0 TIKTORA SOUND_SERVER}"
start_watching_titles "$scratch_dir/titles"
start_watching_moves "$scratch_dir/moves"
wait_until 100 title_shows 12:00:01 || fail "the clock did not reach 12:00:01"
stop_sound_server
sleep 10 # the server is away for 10 s
run_sound_server
start_watching_streams "$scratch_dir/started"
start_recording "$scratch_dir/back.raw"

wait_until 10 has_lines "$scratch_dir/started" 1 || fail "no beep through the new server within a second of its return"
awk -v ready="$sound_server_ready_at" '{ printf "the first beep after the return starts %.0f ms after it\n", ($1 - ready) * 1000; exit !($1 - ready <= 1) }' \
    "$scratch_dir/started" || fail "the first beep through the new server came over a second after its return"
pass "under $2, the ringing is heard through a new sound server within a second of its return"

# From the first beep on, ring steps each with its stream, for five seconds: a recorder that has
# just connected to a new server may hear nothing of its first seconds.
wait_until 70 has_lines "$scratch_dir/started" 26 || fail "the ringing does not go on through the new server"
press Stop
stop_recording
sed -n 2,26p "$scratch_dir/started" >"$scratch_dir/steps_started"
expect_tones --asked "$scratch_dir/moves" --started "$scratch_dir/steps_started" --count 25
expect_tones --recording "$scratch_dir/back.raw" --min-count 10
pass "under $2, every ring step after the return beeps within 80 ms through the new server, and is heard"

# Every second from the server's loss to its return is shown.
for second in $(seq -w 1 13); do
    grep -q "12:00:$second\"" "$scratch_dir/titles" || fail "the title never showed 12:00:$second"
done
pass "the clock ticked every second while the sound server was away"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window after the sound server came back"
